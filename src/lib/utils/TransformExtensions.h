#pragma once

#include "lib/utils/SceneObjectExtensions.h"

namespace KorvanLib::TransformExtensions {

template <class T>
std::vector<Host::Ref<T>> KorGetComponentsInChildOnly(const Host::Transform& transform) {
    return SceneObjectExtensions::KorGetComponentsInChildOnly<T>(transform.GetSceneObject());
}

/// Moves to the world's origin, but resets the local rotation and scale: those of a parent still apply.
void KorReset(Host::Transform& transform);

/// These act on the direct children.
void KorDeactivateChildren(Host::Transform& transform);
void KorActivateChildren(Host::Transform& transform);
void KorDestroyChildrenImmediate(Host::Transform& transform);

/// Calls `action` with the object of every descendant, active or not, parents before their children. An
/// action that destroys its object at once ends the walk with a `NullReferenceError`.
template <class Action>
void KorIterateHierarchyDepthFirst(const Host::Transform& transform, Action&& action) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Host::Ref<Host::Transform> child = transform.Child(i);
        action(child->GetSceneObject());
        KorIterateHierarchyDepthFirst(*child, action);
    }
}

/// These go at most so far, or so many degrees, and never past the target.
void KorMoveTowards(Host::Transform& transform, Host::Vec3 targetPos, float distance);
void KorMoveTowardsLocal(Host::Transform& transform, Host::Vec3 targetPos, float distance);
void KorRotateTowards(Host::Transform& transform, Host::Quat targetRotation, float angle);
void KorRotateTowardsLocal(Host::Transform& transform, Host::Quat targetRotation, float angle);
void KorScaleTowardLocal(Host::Transform& transform, Host::Vec3 targetScale, float amount);

/// These set the named coordinates of the world position, and keep the others.
void KorSetX(Host::Transform& transform, float x);
void KorSetY(Host::Transform& transform, float y);
void KorSetZ(Host::Transform& transform, float z);
void KorSetXY(Host::Transform& transform, float x, float y);
void KorSetXY(Host::Transform& transform, Host::Vec2 xy);
void KorSetXZ(Host::Transform& transform, float x, float z);
void KorSetYZ(Host::Transform& transform, float y, float z);

/// The same for the local position.
void KorSetLocalX(Host::Transform& transform, float x);
void KorSetLocalY(Host::Transform& transform, float y);
void KorSetLocalZ(Host::Transform& transform, float z);
void KorSetLocalXY(Host::Transform& transform, float x, float y);
void KorSetLocalXY(Host::Transform& transform, Host::Vec2 xy);
void KorSetLocalXZ(Host::Transform& transform, float x, float z);
void KorSetLocalYZ(Host::Transform& transform, float y, float z);

/// The same for the local scale.
void KorSetLocalScaleX(Host::Transform& transform, float x);
void KorSetLocalScaleY(Host::Transform& transform, float y);
void KorSetLocalScaleZ(Host::Transform& transform, float z);
void KorSetLocalScaleXY(Host::Transform& transform, float x, float y);
void KorSetLocalScaleXY(Host::Transform& transform, Host::Vec2 xy);
void KorSetLocalScaleXZ(Host::Transform& transform, float x, float z);
void KorSetLocalScaleYZ(Host::Transform& transform, float y, float z);

} // namespace KorvanLib::TransformExtensions
