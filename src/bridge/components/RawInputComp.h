#pragma once

#include "host/math/Geometry.h"

namespace Korvan::Components {

/// The primary pointer in this frame. `RawInputSystem` keeps one in each world.
struct RawInputComp {
    bool isFingerDown = false;
    bool isFingerDownThisFrame = false;
    bool isFingerUpThisFrame = false;
    bool isOnUI = false;
    /// Pixels from the lower left corner.
    Host::Vec3 mouseScreenPos;

    bool IsFingerDownNoUI() const { return isFingerDown && !isOnUI; }
    bool IsFingerDownThisFrameNoUI() const { return isFingerDownThisFrame && !isOnUI; }

    /// The main camera's ray through the pointer. Raises `Host::NullReferenceError` without a main camera.
    Host::Ray InputRay() const;
    /// Where that ray crosses the plane of the given x, y or z.
    Host::Vec3 InputRayAtX(float x) const;
    Host::Vec3 InputRayAtY(float y) const;
    Host::Vec3 InputRayAtZ(float z) const;
};

} // namespace Korvan::Components
