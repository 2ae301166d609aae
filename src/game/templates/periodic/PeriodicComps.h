#pragma once

#include "host/math/Quaternion.h"
#include "lib/utils/Timer.h"
#include "tween/curves/Easing.h"

/// A mover is at its start when a period begins, and at its end half way through. The timer's duration is the period;
/// without a positive one, the mover stays at its start.
namespace KorvanGame::Templates::PeriodicMovement {

struct PeriodicTranslateComp {
    /// In the parent's space. A curve that overshoots is cut off at these.
    Host::Vec3 startPos;
    Host::Vec3 endPos;
    KorvanLib::Utils::Timer timer;
    Korvan::Tween::Easing::EasingFunction easingFunction;
};

struct PeriodicRotateComp {
    Host::Quat startRotation;
    /// The full swing, in Euler degrees about the parent's axes. A curve that overshoots swings farther.
    Host::Vec3 deltaRotation;
    KorvanLib::Utils::Timer timer;
    Korvan::Tween::Easing::EasingFunction easingFunction;
};

} // namespace KorvanGame::Templates::PeriodicMovement
