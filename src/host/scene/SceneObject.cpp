/*
 * Keeps a tree of owned nodes in step with a flag that says whether each node is active. A change
 * to the tree or to a node's own flag is stored first; `RefreshActivity` then works from that node
 * down, gathers the components concerned and hands them to the scene together, after the whole
 * subtree has its new flags. Cloning goes through the same `AddComponent` and `AddChild`, but on
 * nodes outside the scene, so nothing in the copy becomes active.
 */
#include "host/scene/SceneObject.h"

#include "host/scene/Layers.h"
#include "host/scene/Scene.h"

#include <stdexcept>
#include <utility>

namespace Host {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    transform.sceneObject = this;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count)
        throw std::out_of_range("\"" + name + "\" cannot be put on layer " + std::to_string(value));
    layer = value;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    Component& component = *components.emplace_back(factory());
    // The back pointer and the factory are set before `Refresh`, which may already wake the
    // component. `As` compares that factory to find components of final types.
    component.sceneObject = this;
    component.factory = factory;
    component.Refresh();
    return component;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *children.emplace_back(std::move(child));
    added.parent = this;
    added.transform.MarkStale();
    // The whole subtree is marked before any activity is worked out, since `UpdateActivity` reads
    // `inScene` on each node. Under an off-stage parent the flags stay false.
    if (inScene) {
        added.ForEachObject([](SceneObject& object) { object.inScene = true; });
        added.RefreshActivity();
    }
    return added;
}

std::unique_ptr<SceneObject> SceneObject::CloneShape(std::vector<std::pair<Object*, Object*>>& pairs) const {
    auto clone = std::make_unique<SceneObject>(name);
    clone->layer = layer;
    clone->activeSelf = activeSelf;
    clone->transform.localPosition = transform.localPosition;
    clone->transform.localRotation = transform.localRotation;
    clone->transform.localScale = transform.localScale;
    // Going through the transform yields a non-const pointer to this object from a const method.
    // Pairs are added parent first: object, transform, components, then children.
    pairs.emplace_back(&transform.GetSceneObject(), clone.get());
    pairs.emplace_back(&transform, &clone->transform);
    for (const auto& component : components) {
        Component& copy = clone->AddComponent(component->factory);
        copy.enabled = component->enabled;
        pairs.emplace_back(component.get(), &copy);
    }
    for (const auto& child : children)
        clone->AddChild(child->CloneShape(pairs));
    return clone;
}

void SceneObject::MoveUnder(SceneObject* newParent) {
    if (!inScene || (newParent && !newParent->inScene))
        throw std::logic_error("\"" + name + "\" can change its parent only within the scene");
    // Starting at the new parent itself also rejects moving an object under itself. The checks
    // precede `Detach`, so a refused move leaves the tree as it was.
    for (const SceneObject* above = newParent; above; above = above->parent)
        if (above == this)
            throw std::logic_error("\"" + name + "\" cannot be put under itself");
    // An unchanged parent keeps the place among the siblings and the hierarchy version.
    if (newParent == parent)
        return;
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    ++Scene::Current().hierarchyVersion;
    (parent ? parent->children : Scene::Current().roots).push_back(std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = parent ? parent->children : Scene::Current().roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken before the slot is erased; erasing first would destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& changed) {
    // Reads the parent's flag, so parents must be updated before their children.
    const bool active = inScene && activeSelf && (!parent || parent->activeInHierarchy);
    // When the flag stays the same, nothing below can differ either. Activating a child of an
    // inactive parent, for example, lists no components.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        changed.push_back(*component);
    for (const auto& child : children)
        child->UpdateActivity(changed);
}

void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    UpdateActivity(changed);
    Scene::Refresh(std::move(changed));
}

} // namespace Host
