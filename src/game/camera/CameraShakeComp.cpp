/*
 * Builds a shake as a short row of offsets when it starts, then blends between neighbours as the
 * timer runs.
 */
#include "game/camera/CameraShakeComp.h"

#include "host/core/Random.h"
#include "tween/curves/Easing.h"

namespace KorvanGame::CameraSystems {

void CameraShakeComp::RandomShake(float duration, float shakeAmount, int numberOfSamples) {
    PunchShake(Vec3(0), duration, shakeAmount, numberOfSamples);
}

void CameraShakeComp::PunchShake(Vec3 dir, float duration, float shakeAmount, int numberOfSamples) {
    Host::Random& random = Host::Random::Shared();
    nSamples = std::clamp(numberOfSamples, 3, SampleBufferSize);
    for (int k = 0; k < nSamples - 1; ++k) {
        // At least 3 samples keep the divisor above zero. With 8, k runs from 0 to 6 and is
        // divided by 6, so offsets[0] is dir itself and offsets[6] is pure jitter.
        const float growth = Korvan::Tween::Easing::SmoothStop2(static_cast<float>(k) / (nSamples - 2));
        const float distance = random.Value() * shakeAmount;
        offsets[k] = growth * distance * random.UnitVector() + (1 - growth) * dir;
    }
    offsets[nSamples - 1] = Vec3(0);
    timer.Restart(duration);
}

Vec3 CameraShakeComp::CurrentOffset() const {
    // This is also the state after CustomReset; going on would give an index of -2.
    if (nSamples == 0)
        return Vec3(0);
    const float position = timer.NormalizedTime() * nSamples;
    // The cap keeps sample + 1 inside the row. With 8 samples, a normalized time of 0.3 gives
    // position 2.4, which is 0.4 of the way from offsets[2] to offsets[3].
    const int sample = std::min(static_cast<int>(position), nSamples - 2);
    return Host::Lerp(offsets[sample], offsets[sample + 1], position - sample);
}

} // namespace KorvanGame::CameraSystems
