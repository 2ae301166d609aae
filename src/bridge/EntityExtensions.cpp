/*
 * Each lookup starts from the transform held in the entity's `TransformComp` and goes on from
 * there to the scene object, the parent or the first child. The functions keep nothing between
 * calls, so a call made after a move in the hierarchy sees the new place.
 */
#include "bridge/EntityExtensions.h"

#include "bridge/components/TransformComp.h"
#include "ecs/world/World.h"
#include "host/core/Errors.h"
#include "host/ui/RectTransform.h"

namespace Korvan::KorvanEcsEngineIntegration::inline EntityExtensions {

using namespace Ecs;
using namespace Host;

// The walk reads the child count again at each step, so children added or removed during a loop
// change where it ends.
ChildSequence::Walk ChildSequence::begin() const {
    return {GetTransform(entity)};
}

Transform& GetTransform(Entity entity) {
    return *entity.GetComponent<TransformComp>().transform;
}

RectTransform& GetUiTransform(Entity entity) {
    const SceneObject& object = GetSceneObject(entity);
    const Ref<RectTransform> rectTransform = object.GetComponent<RectTransform>();
    if (!rectTransform)
        throw Host::InvalidCastError("\"" + object.Name() + "\" has no RectTransform");
    return *rectTransform;
}

SceneObject& GetSceneObject(Entity entity) {
    return GetTransform(entity).GetSceneObject();
}

ChildSequence GetChildren(Entity entity) {
    return ChildSequence(entity);
}

Ref<Transform> GetParentTransform(Entity entity) {
    return GetTransform(entity).Parent();
}

SceneObject& GetParentSceneObject(Entity entity) {
    // A root has no parent to refer to, and it is this dereference that raises the error.
    return GetParentTransform(entity)->GetSceneObject();
}

Transform& GetFirstChildTransform(Entity entity) {
    return GetTransform(entity).Child(0);
}

SceneObject& GetFirstChildSceneObject(Entity entity) {
    return GetFirstChildTransform(entity).GetSceneObject();
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline EntityExtensions
