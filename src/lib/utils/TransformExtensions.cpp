/*
 * Reads one vector or rotation of a transform, changes it and writes the whole back through the
 * matching setter. The coordinate setters name just the axes they change, and `With` fills in the
 * others from the present value. World and local forms differ in the getter and setter they pair,
 * which must always be of the same space.
 */
#include "lib/utils/TransformExtensions.h"

#include <optional>

using namespace Host;

namespace KorvanLib::TransformExtensions {
namespace {

// An axis left unset means "keep the present value", which a plain float could not tell from 0.
struct Coordinates {
    std::optional<float> x{}, y{}, z{};
};

// For (1, 2, 3) and `{.y = 0}` the result is (1, 0, 3): a zero counts as set.
Vec3 With(Vec3 vector, Coordinates changed) {
    return {changed.x.value_or(vector.x), changed.y.value_or(vector.y), changed.z.value_or(vector.z)};
}

void SetChildrenActive(Transform& transform, bool active) {
    // The count is read on each turn, so a child added or removed during `SetActive` affects the
    // rest of the loop.
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.Child(i).GetSceneObject().SetActive(active);
}

} // namespace

void KorReset(Transform& transform) {
    // Under an unrotated, unscaled parent at (3, 0, 0), this leaves a local position of (-3, 0,
    // 0).
    transform.SetPosition(Vec3(0));
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(Vec3(1));
}

void KorDeactivateChildren(Transform& transform) {
    SetChildrenActive(transform, false);
}

void KorActivateChildren(Transform& transform) {
    SetChildrenActive(transform, true);
}

void KorDestroyChildrenImmediate(Transform& transform) {
    // Gathered first, because destroying a child at once would change the list being walked.
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : transform.GetSceneObject().Children())
        children.emplace_back(*child);
    for (const Ref<SceneObject> child : children)
        DestroyImmediate(child);
}

void KorMoveTowards(Transform& transform, Vec3 targetPos, float distance) {
    // From (0, 0, 0) towards (10, 0, 0), a distance of 3 gives (3, 0, 0), and one of 12 gives the
    // target.
    transform.SetPosition(MoveTowards(transform.Position(), targetPos, distance));
}

void KorMoveTowardsLocal(Transform& transform, Vec3 targetPos, float distance) {
    transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), targetPos, distance));
}

void KorRotateTowards(Transform& transform, Quat targetRotation, float angle) {
    transform.SetRotation(RotateTowards(transform.Rotation(), targetRotation, angle));
}

void KorRotateTowardsLocal(Transform& transform, Quat targetRotation, float angle) {
    // The target is relative to the parent, as the present rotation is.
    transform.SetLocalRotation(RotateTowards(transform.LocalRotation(), targetRotation, angle));
}

void KorScaleTowardLocal(Transform& transform, Vec3 targetScale, float amount) {
    // `amount` limits the change of the vector as a whole, not of each axis. From (1, 1, 1) to (4,
    // 5, 1) the distance is 5, so 2.5 gives (2.5, 3, 1).
    transform.SetLocalScale(MoveTowards(transform.LocalScale(), targetScale, amount));
}

void KorSetX(Transform& transform, float x) {
    // Under a rotated parent, this can change more than one local coordinate.
    transform.SetPosition(With(transform.Position(), {.x = x}));
}

void KorSetY(Transform& transform, float y) {
    transform.SetPosition(With(transform.Position(), {.y = y}));
}

void KorSetZ(Transform& transform, float z) {
    transform.SetPosition(With(transform.Position(), {.z = z}));
}

void KorSetXY(Transform& transform, float x, float y) {
    // One write for both axes, so the transform never holds a position with just one of them
    // changed.
    transform.SetPosition(With(transform.Position(), {.x = x, .y = y}));
}

void KorSetXY(Transform& transform, Vec2 xy) {
    KorSetXY(transform, xy.x, xy.y);
}

void KorSetXZ(Transform& transform, float x, float z) {
    transform.SetPosition(With(transform.Position(), {.x = x, .z = z}));
}

void KorSetYZ(Transform& transform, float y, float z) {
    transform.SetPosition(With(transform.Position(), {.y = y, .z = z}));
}

void KorSetLocalX(Transform& transform, float x) {
    // Under an unrotated, unscaled parent at world x 10, a local x of 2 stands at world x 12.
    transform.SetLocalPosition(With(transform.LocalPosition(), {.x = x}));
}

void KorSetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), {.y = y}));
}

void KorSetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), {.z = z}));
}

void KorSetLocalXY(Transform& transform, float x, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), {.x = x, .y = y}));
}

void KorSetLocalXY(Transform& transform, Vec2 xy) {
    KorSetLocalXY(transform, xy.x, xy.y);
}

void KorSetLocalXZ(Transform& transform, float x, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), {.x = x, .z = z}));
}

void KorSetLocalYZ(Transform& transform, float y, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), {.y = y, .z = z}));
}

void KorSetLocalScaleX(Transform& transform, float x) {
    // Replaces the factor and does not multiply it: 2 on a scale of (3, 1, 1) gives (2, 1, 1).
    transform.SetLocalScale(With(transform.LocalScale(), {.x = x}));
}

void KorSetLocalScaleY(Transform& transform, float y) {
    transform.SetLocalScale(With(transform.LocalScale(), {.y = y}));
}

void KorSetLocalScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(With(transform.LocalScale(), {.z = z}));
}

void KorSetLocalScaleXY(Transform& transform, float x, float y) {
    transform.SetLocalScale(With(transform.LocalScale(), {.x = x, .y = y}));
}

void KorSetLocalScaleXY(Transform& transform, Vec2 xy) {
    KorSetLocalScaleXY(transform, xy.x, xy.y);
}

void KorSetLocalScaleXZ(Transform& transform, float x, float z) {
    transform.SetLocalScale(With(transform.LocalScale(), {.x = x, .z = z}));
}

void KorSetLocalScaleYZ(Transform& transform, float y, float z) {
    // From a scale of (2, 3, 4), a y and z of 1 give (2, 1, 1).
    transform.SetLocalScale(With(transform.LocalScale(), {.y = y, .z = z}));
}

} // namespace KorvanLib::TransformExtensions
