#pragma once

#include "ecs/world/Entity.h"
#include "tween/Pose.h"

namespace Korvan::Tween {

/// One step of a chain. It drives at most one channel of the pose, and leaves the others alone.
class Tween {
public:
    virtual ~Tween() = default;

    /// `normalizedTime` is below 1 while the step runs, and exactly 1 once, as it completes.
    virtual void Interpolate(Pose& pose, float normalizedTime) const = 0;
    /// Writes what the channel holds after the step, for the next step to start from.
    virtual void Predict(Pose& pose) const = 0;
    /// Follows the last `Interpolate`. It may change the world in any way.
    virtual void OnComplete(Ecs::Entity /*entity*/) const {}

    /// Seconds on the entity's tween clock; equal for an instant step.
    float startTime = 0;
    float endTime = 0;
};

} // namespace Korvan::Tween
