/*
 * Copies a transform's pose out and back in. Both directions need the same `isLocal`, or local
 * values would be applied as world ones.
 */
#include "tween/Pose.h"

#include "host/scene/Transform.h"

namespace Korvan::Tween {

Pose Pose::Of(const Host::Transform& transform, bool isLocal) {
    if (isLocal)
        return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void Pose::ApplyTo(Host::Transform& transform, bool isLocal) const {
    transform.SetLocalScale(scale);
    if (isLocal) {
        transform.SetLocalPosition(pos);
        transform.SetLocalRotation(rot);
    } else {
        // The scale is already set, and is local in this branch too.
        transform.SetPositionAndRotation(pos, rot);
    }
}

} // namespace Korvan::Tween
