/*
 * Derives world poses from local ones on demand. Setters write local values and mark the transform
 * and those below it stale; the next world reading recomputes, asking the parent first, so a chain
 * is refreshed from the top down. World-space setters convert into the parent's space and then use
 * the local ones.
 */
#include "host/scene/Transform.h"

#include "host/scene/SceneObject.h"

#include <stdexcept>

namespace Host {
namespace {

Vec3 Unscale(Vec3 value, Vec3 scale) {
    // An axis of scale 0 has no inverse, so it yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Above();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Above();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes each level from the root down: position, then rotation, then scale. For an unrotated root
// at (10, 0, 0) with scale 2, the point (14, 0, 0) becomes (2, 0, 0).
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (const Transform* parent = Above())
        point = parent->InverseTransformPoint(point);
    return Unscale(Inverse(localRotation) * (point - localPosition), localScale);
}

Ref<Transform> Transform::Parent() const {
    return Above();
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    // A copy, taken while the old parent is still in place; the setters below make `world` be
    // computed anew.
    const WorldPose before = World();
    SceneObject& object = GetSceneObject();
    object.MoveUnder(parent ? &parent->GetSceneObject() : nullptr);
    MarkStale();
    if (keepWorldPose) {
        SetPositionAndRotation(Vec3(before.matrix[3]), before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? Unscale(before.scale, parent->LossyScale()) : before.scale);
    }
    // Comes last, so that components woken or disabled by the move find the final pose.
    object.RefreshActivity();
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject().Children().size());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("\"" + GetSceneObject().Name() + "\" has no child " + std::to_string(index));
    return GetSceneObject().Children()[index]->GetTransform();
}

Ref<Transform> Transform::FindChild(std::string_view name) const {
    for (const auto& child : GetSceneObject().Children())
        if (child->Name() == name)
            return child->GetTransform();
    return {};
}

void Transform::Recompute() const {
    // The version carries on from the previous pose, so a recomputed pose can be told from the one
    // read before.
    world = {Trs(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (const Transform* parent = Above()) {
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    stale = false;
}

void Transform::MarkStale() {
    // Everything below is stale already, so repeated writes between two readings don't walk the
    // subtree again.
    if (stale)
        return;
    stale = true;
    for (const auto& child : GetSceneObject().Children())
        child->GetTransform().MarkStale();
}

Transform* Transform::Above() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

} // namespace Host
