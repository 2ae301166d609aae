/*
 * Makes steps that carry position, rotation or scale from a start to an end. The relative forms
 * work out an absolute target when they are built and pass it on, so playing them needs no look at
 * the object. An Interpolate writes one part of the pose, which lets steps for different parts
 * play at the same time.
 */
#include "tween/steps/TravelTweens.h"

#include "tween/curves/Interpolations.h"

namespace Korvan::Tween {

using namespace Host;
using Easing::EasingFunction;

PositionTween PositionTween::Move(Vec3 currentPos, Vec3 movement, EasingFunction easingFunction) {
    return MoveTo(currentPos, currentPos + movement, easingFunction);
}

PositionTween PositionTween::MoveTo(Vec3 currentPos, Vec3 targetPos, EasingFunction easingFunction) {
    PositionTween tween;
    tween.startPos = currentPos;
    tween.endPos = targetPos;
    tween.easingFunction = easingFunction;
    return tween;
}

void PositionTween::Interpolate(Pose& pose, float normalizedTime) const {
    pose.pos = Interpolations::Interpolate(startPos, endPos, normalizedTime, easingFunction);
}

RotationTween RotationTween::Rotate(Quat currentRotation, Quat rotationAmount, EasingFunction easingFunction) {
    // The amount stands on the left, so it turns about the axes of the pose's space and not those
    // of the object itself.
    return RotateTo(currentRotation, rotationAmount * currentRotation, easingFunction);
}

RotationTween RotationTween::RotateTo(Quat currentRotation, Quat targetRotation, EasingFunction easingFunction) {
    RotationTween tween;
    tween.startRot = currentRotation;
    tween.endRot = targetRotation;
    tween.easingFunction = easingFunction;
    return tween;
}

void RotationTween::Interpolate(Pose& pose, float normalizedTime) const {
    // Unclamped, so that a curve that swings past 1 turns the object past its target.
    pose.rot = SlerpUnclamped(startRot, endRot, easingFunction(normalizedTime));
}

ScaleTween ScaleTween::Scale(Vec3 currentScale, Vec3 scaleAmount, EasingFunction easingFunction) {
    // Multiplied axis by axis: a scale of 2 with an amount of 1.5 ends at 3.
    return ScaleTo(currentScale, currentScale * scaleAmount, easingFunction);
}

ScaleTween ScaleTween::ScaleTo(Vec3 currentScale, Vec3 targetScale, EasingFunction easingFunction) {
    ScaleTween tween;
    tween.startScale = currentScale;
    tween.endScale = targetScale;
    tween.easingFunction = easingFunction;
    return tween;
}

void ScaleTween::Interpolate(Pose& pose, float normalizedTime) const {
    pose.scale = Interpolations::Interpolate(startScale, endScale, normalizedTime, easingFunction);
}

JumpTween JumpTween::Jump(Vec3 currentPos, Vec3 jumpMovement) {
    return JumpTo(currentPos, currentPos, jumpMovement);
}

JumpTween JumpTween::JumpTo(Vec3 currentPos, Vec3 targetPos, Vec3 jumpMovement) {
    JumpTween tween;
    tween.startPos = currentPos;
    tween.endPos = targetPos;
    tween.jumpMovement = jumpMovement;
    return tween;
}

void JumpTween::Interpolate(Pose& pose, float normalizedTime) const {
    // Runs from 1 through 0 at the top to -1, so the factor below is 0, 1 and 0 there, and 0.75 at
    // a quarter of the time.
    const float fromTop = 1 - 2 * normalizedTime;
    pose.pos = Lerp(startPos, endPos, normalizedTime) + jumpMovement * (1 - fromTop * fromTop);
}

} // namespace Korvan::Tween
