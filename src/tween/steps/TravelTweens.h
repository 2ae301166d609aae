#pragma once

#include "tween/Tween.h"
#include "tween/curves/Easing.h"

namespace Korvan::Tween {

// The steps that take a channel from one value to another. A curve that overshoots takes it past the end.

struct PositionTween final : Tween {
    static PositionTween Move(Host::Vec3 currentPos, Host::Vec3 movement, Easing::EasingFunction easingFunction);
    static PositionTween MoveTo(Host::Vec3 currentPos, Host::Vec3 targetPos, Easing::EasingFunction easingFunction);

    void Interpolate(Pose& pose, float normalizedTime) const override;
    void Predict(Pose& pose) const override { pose.pos = endPos; }

    Host::Vec3 startPos;
    Host::Vec3 endPos;
    Easing::EasingFunction easingFunction;
};

struct RotationTween final : Tween {
    /// Turns about the axes of the chain's space, not the object's own.
    static RotationTween Rotate(Host::Quat currentRotation, Host::Quat rotationAmount,
                                Easing::EasingFunction easingFunction);
    static RotationTween RotateTo(Host::Quat currentRotation, Host::Quat targetRotation,
                                  Easing::EasingFunction easingFunction);

    void Interpolate(Pose& pose, float normalizedTime) const override;
    void Predict(Pose& pose) const override { pose.rot = endRot; }

    Host::Quat startRot;
    Host::Quat endRot;
    Easing::EasingFunction easingFunction;
};

struct ScaleTween final : Tween {
    static ScaleTween Scale(Host::Vec3 currentScale, Host::Vec3 scaleAmount, Easing::EasingFunction easingFunction);
    static ScaleTween ScaleTo(Host::Vec3 currentScale, Host::Vec3 targetScale, Easing::EasingFunction easingFunction);

    void Interpolate(Pose& pose, float normalizedTime) const override;
    void Predict(Pose& pose) const override { pose.scale = endScale; }

    Host::Vec3 startScale;
    Host::Vec3 endScale;
    Easing::EasingFunction easingFunction;
};

/// A parabola over the straight way.
struct JumpTween final : Tween {
    static JumpTween Jump(Host::Vec3 currentPos, Host::Vec3 jumpMovement);
    static JumpTween JumpTo(Host::Vec3 currentPos, Host::Vec3 targetPos, Host::Vec3 jumpMovement);

    void Interpolate(Pose& pose, float normalizedTime) const override;
    void Predict(Pose& pose) const override { pose.pos = endPos; }

    Host::Vec3 startPos;
    Host::Vec3 endPos;
    Host::Vec3 jumpMovement;
};

} // namespace Korvan::Tween
