#pragma once

#include "host/scene/Transform.h"

#include <string>
#include <vector>

namespace Host {

/// A named node of a scene or of a template. It owns its components and its children.
/// One that is constructed directly is off stage, as a template is: nothing on it wakes until the scene takes it.
class SceneObject final : public Object {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    /// Raises `std::out_of_range` outside 0..31.
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Whether the object is in the scene, and it and all above it are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components below at once.
    void SetActive(bool value);
    bool IsInScene() const { return inScene; }

    Transform& GetTransform() const { return transform; }
    /// Null for a root.
    SceneObject* Parent() const { return parent; }
    const List& Children() const { return children; }
    /// In the order they were added; the transform is not among them.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component wakes before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&Component::Make<T>));
    }
    Component& AddComponent(Component::Factory factory);

    /// Takes an object that is off stage as the last child, with its local pose as it is.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);

    /// An off-stage copy of this object and all below it, whose components are as new: `Clone` also copies their
    /// fields. Adds each original object and component to `pairs`, with its copy.
    std::unique_ptr<SceneObject> CloneShape(std::vector<std::pair<Object*, Object*>>& pairs) const;

    /// Calls `visit` with each component that is a `T` (a class or an interface), enabled or not, without allocating.
    /// `visit` may add components, but must destroy none at once.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        if constexpr (std::is_same_v<T, Transform>)
            visit(transform);
        else
            for (std::size_t i = 0; i < components.size(); ++i)
                if (T* component = As<T>(*components[i]))
                    visit(*component);
    }

    /// The same for this object and its active descendants: depth first, parents before children.
    template <class T, class Visit>
    void ForEachComponentInChildren(Visit&& visit) const {
        ForEachComponent<T>(visit);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->activeSelf)
                children[i]->ForEachComponentInChildren<T>(visit);
    }

    template <class T>
    Ref<T> GetComponent() const {
        Ref<T> first;
        ForEachComponent<T>([&](T& component) { first = first ? first : component; });
        return first;
    }

    /// Searches this object, then its active descendants.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            if (children[i]->activeSelf)
                found = children[i]->GetComponentInChildren<T>();
        return found;
    }

    /// Searches this object, then those above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        ForEachComponent<T>([&](T& component) { found.push_back(component); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        ForEachComponentInChildren<T>([&](T& component) { found.push_back(component); });
        return found;
    }

    /// Calls `visit` with this object and every descendant, active or not. It must leave the hierarchy as it is.
    template <class Visit>
    void ForEachObject(Visit&& visit) {
        visit(*this);
        for (const auto& child : children)
            child->ForEachObject(visit);
    }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    static T* As(Component& component) {
        // Comparing types is many times cheaper than a failing dynamic_cast, and most searches fail.
        if constexpr (std::is_final_v<T>)
            return component.factory == &Component::Make<T> ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    void MoveUnder(SceneObject* newParent);
    /// Takes this object out of its parent's children, or out of the scene's roots.
    std::unique_ptr<SceneObject> Detach();
    /// Brings `activeInHierarchy` up to date from here down, and lists the components that it changed for.
    void UpdateActivity(std::vector<Ref<Component>>& changed);
    void RefreshActivity();

    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;
    bool keptAcrossLoads = false;
    /// Set while the scene takes it out of its parent's children, or out of the roots.
    bool leaving = false;
    SceneObject* parent = nullptr;
    mutable Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    List children;
};

} // namespace Host
