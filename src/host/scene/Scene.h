#pragma once

#include "host/scene/SceneObject.h"

namespace Host {

/// The objects in play. It owns the roots, and through them everything else.
class Scene {
public:
    static Scene& Current();

    /// In the order they became roots.
    const SceneObject::List& Roots() const { return roots; }

    /// Calls `visit` with every `T` on an active object, in hierarchy order.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->ActiveSelf())
                roots[i]->ForEachComponentInChildren<T>(visit);
    }

    /// Takes off-stage objects as roots. They are all in place before the first of them wakes.
    void Add(SceneObject::List objects);
    SceneObject& Add(std::unique_ptr<SceneObject> object);

    /// Differs from an earlier reading whenever an object changed its parent in between.
    std::uint32_t HierarchyVersion() const { return hierarchyVersion; }

    /// The root above `object` stays when the next scene is loaded.
    void KeepAcrossLoads(SceneObject& object);

    /// For the engine: destroys the objects that are not kept across loads, or all of them.
    void Unload();
    void Clear();
    /// For the engine, at the end of a frame: carries out the destructions that are due.
    void DestroyDue();
    /// For the engine, between frames: frees what was destroyed, now that no callback can be running on it.
    void FreeDestroyed() { destroyed.clear(); }

private:
    friend class SceneObject;
    friend void Destroy(Ref<Object>, float);
    friend void DestroyImmediate(Ref<Object>);

    struct Destruction {
        Ref<Object> target;
        double time;
    };

    static void Refresh(std::vector<Ref<Component>> components);
    void DestroyNow(Component& component);
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    /// Takes destroyed objects out of their parents' children, or out of the roots.
    void Detach(const std::vector<SceneObject*>& leaving);
    void DestroyRoots(bool alsoKept);

    SceneObject::List roots;
    std::vector<Destruction> pending;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::uint32_t hierarchyVersion = 0;
};

/// A new, empty root object at the origin.
SceneObject& CreateObject(std::string name);

/// Destroys a component, or an object with all below it, at the end of the frame in which `delay` seconds have
/// passed. It works as before until then. A false reference is ignored; a transform or a template raises an error.
void Destroy(Ref<Object> target, float delay = 0);
void DestroyImmediate(Ref<Object> target);

/// The first active object of that name, in hierarchy order.
Ref<SceneObject> FindObject(std::string_view name);

/// Every `T` on an active object, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    Scene::Current().ForEachComponent<T>([&](T& component) { found.push_back(component); });
    return found;
}

/// The first `T` on an active object.
template <class T>
Ref<T> FindComponent() {
    for (const auto& root : Scene::Current().Roots())
        if (const Ref<T> found = root->ActiveSelf() ? root->GetComponentInChildren<T>() : nullptr)
            return found;
    return {};
}

} // namespace Host
