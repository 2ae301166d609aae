#pragma once

#include "tween/Tween.h"

#include <vector>

namespace Korvan::Tween {

/// A step that ends where it began.
struct ReturningTween : Tween {
    void Predict(Pose&) const final {}
};

struct ShakePosTween final : ReturningTween {
    /// Draws from the shared generator. Raises `std::out_of_range` for fewer than one sample.
    static ShakePosTween Shake(Host::Vec3 currentPos, float minDistance, float maxDistance, int nSamples);

    void Interpolate(Pose& pose, float normalizedTime) const override;

    std::vector<Host::Vec3> positions;
};

struct ShakeScaleTween final : ReturningTween {
    /// Draws from the shared generator. Raises `std::out_of_range` for fewer than one sample.
    static ShakeScaleTween Shake(Host::Vec3 currentScale, float minScaleDif, float maxScaleDif, int nSamples);

    void Interpolate(Pose& pose, float normalizedTime) const override;

    std::vector<Host::Vec3> scalePoints;
};

struct RotationSwingTween final : ReturningTween {
    static RotationSwingTween Swing(Host::Quat currentRotation, Host::Quat amount, int numberOfShakes);

    void Interpolate(Pose& pose, float normalizedTime) const override;

    Host::Quat shakeAmount;
    Host::Quat midRotation;
    int numberOfShakes = 0;
};

} // namespace Korvan::Tween
