#pragma once

#include "host/math/Quaternion.h"

namespace Host {
class Transform;
}

namespace Korvan::Tween {

/// What a chain animates. Position and rotation are local or in world space, as the chain is; the scale is local.
struct Pose {
    Host::Vec3 pos;
    Host::Quat rot;
    Host::Vec3 scale{1};

    static Pose Of(const Host::Transform& transform, bool isLocal);
    void ApplyTo(Host::Transform& transform, bool isLocal) const;
};

} // namespace Korvan::Tween
