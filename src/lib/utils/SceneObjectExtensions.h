#pragma once

#include "host/scene/Scene.h"

namespace Host {
class RectTransform;
}

namespace KorvanLib::SceneObjectExtensions {

/// The object's first `T`, which is added when it has none.
template <class T>
T& KorAddComponentOnce(Host::SceneObject& object) {
    const Host::Ref<T> present = object.GetComponent<T>();
    return present ? *present : object.AddComponent<T>();
}

/// The first `T` of each descendant, active or not, breadth first. The object's own is left out.
template <class T>
std::vector<Host::Ref<T>> KorGetComponentsInChildOnly(const Host::SceneObject& object) {
    std::vector<Host::Ref<T>> found;
    std::vector<const Host::SceneObject*> queue{&object};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (const Host::Ref<T> component = child->GetComponent<T>())
                found.push_back(component);
            queue.push_back(child.get());
        }
    }
    return found;
}

/// Destroys the object's first `T`, if any, at the end of the frame.
template <class T>
void RemoveComponent(Host::SceneObject& object) {
    Host::Destroy(object.GetComponent<T>());
}

/// Raises an `InvalidCastError` for an object that is no part of a UI.
Host::RectTransform& KorUiTransform(const Host::SceneObject& object);

/// Disables the buttons on the object and on its active descendants.
void KorDisableChildButtons(Host::SceneObject& object);

/// Also for inactive descendants.
void KorSetLayerApplyToChildren(Host::SceneObject& object, int layer);

} // namespace KorvanLib::SceneObjectExtensions

/// The same operations, on a behaviour's object.
namespace KorvanLib::MonoExtensions {

inline Host::RectTransform& KorUiTransform(const Host::Component& behaviour) {
    return SceneObjectExtensions::KorUiTransform(behaviour.GetSceneObject());
}

template <class T>
void RemoveComponent(Host::Component& behaviour) {
    SceneObjectExtensions::RemoveComponent<T>(behaviour.GetSceneObject());
}

} // namespace KorvanLib::MonoExtensions
