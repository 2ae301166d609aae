/*
 * Copies a hierarchy in two passes, first its shape and then its fields, and hands the finished
 * copy to the current scene or a parent object.
 */
#include "host/content/Instantiate.h"

#include "host/content/Fields.h"
#include "host/scene/Scene.h"

namespace Host {

std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
    CopyMap copies;
    std::unique_ptr<SceneObject> clone = original.CloneShape(copies.pairs);
    // Waits for the whole shape, since a field may refer to an object copied after its owner.
    copies.CopyComponentFields();
    return clone;
}

SceneObject& Instantiate(const SceneObject& original) {
    return Scene::Current().Add(Clone(original));
}

SceneObject& Instantiate(const SceneObject& original, Transform& parent) {
    return parent.GetSceneObject().AddChild(Clone(original));
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
    std::unique_ptr<SceneObject> copy = Clone(original);
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    return Scene::Current().Add(std::move(copy));
}

} // namespace Host
