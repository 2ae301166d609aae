/*
 * Makes steps that disturb the pose and bring it back to where they began. The shakes draw their
 * points once, when they are built, so playing them is a plain walk through a list; the swing
 * stores its settings and computes the rotation from the time.
 */
#include "tween/steps/ShakeTweens.h"

#include "host/core/Random.h"
#include "tween/curves/Interpolations.h"

#include <stdexcept>

namespace Korvan::Tween {

using namespace Host;

namespace {

/// `rest` at both ends, and what `draw` gives between them.
std::vector<Vec3> ShakeSamples(Vec3 rest, int nSamples, auto draw) {
    // Checked first, as a negative count would become a huge size for the vector.
    if (nSamples < 1)
        throw std::out_of_range("a shake needs at least one sample");
    std::vector<Vec3> samples(nSamples, rest);
    // Five samples get three drawn points; one or two samples get none, and the value stays at
    // rest.
    for (int i = 1; i < nSamples - 1; ++i)
        samples[i] = draw(Random::Shared());
    return samples;
}

} // namespace

ShakePosTween ShakePosTween::Shake(Vec3 currentPos, float minDistance, float maxDistance, int nSamples) {
    ShakePosTween tween;
    tween.positions = ShakeSamples(currentPos, nSamples, [&](Random& random) {
        const Vec3 direction = random.UnitVector();
        return currentPos + direction * random.Range(minDistance, maxDistance);
    });
    return tween;
}

void ShakePosTween::Interpolate(Pose& pose, float normalizedTime) const {
    pose.pos = Interpolations::Sample(positions, normalizedTime);
}

ShakeScaleTween ShakeScaleTween::Shake(Vec3 currentScale, float minScaleDif, float maxScaleDif, int nSamples) {
    ShakeScaleTween tween;
    tween.scalePoints = ShakeSamples(currentScale, nSamples, [&](Random& random) {
        return currentScale * (1 + random.Range(minScaleDif, maxScaleDif));
    });
    return tween;
}

void ShakeScaleTween::Interpolate(Pose& pose, float normalizedTime) const {
    pose.scale = Interpolations::Sample(scalePoints, normalizedTime);
}

RotationSwingTween RotationSwingTween::Swing(Quat currentRotation, Quat amount, int numberOfShakes) {
    RotationSwingTween tween;
    tween.shakeAmount = amount;
    tween.midRotation = currentRotation;
    tween.numberOfShakes = numberOfShakes;
    return tween;
}

void RotationSwingTween::Interpolate(Pose& pose, float normalizedTime) const {
    // The swing fades from the full amount to none. At half time SmoothStop2 is 0.75, so 40
    // degrees are down to 10.
    const Quat amplitude = Slerp(shakeAmount, NoRotation, Easing::SmoothStop2(normalizedTime));
    // Goes between equal turns to either side, with midRotation at 0.5. At the end both turns are
    // NoRotation, which leaves midRotation.
    pose.rot = Slerp(Inverse(amplitude) * midRotation, amplitude * midRotation,
                     Interpolations::Swing(normalizedTime, numberOfShakes));
}

} // namespace Korvan::Tween
