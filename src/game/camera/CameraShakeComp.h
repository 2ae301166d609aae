#pragma once

#include "game/Namespace.h"
#include "lib/utils/Timer.h"

#include <array>

namespace KorvanGame::CameraSystems {

/// Shakes the follower camera, from any entity. Add it and call one of the two shakes; it leaves when that has ended.
struct CameraShakeComp : Ecs::IComponentCustomCreate<CameraShakeComp>, Ecs::IComponentCustomReset<CameraShakeComp> {
    static constexpr int SampleBufferSize = 16;

    KorvanLib::Utils::Timer timer;
    std::array<Vec3, SampleBufferSize> offsets;
    int nSamples = 0;

    /// Jitter that grows to `shakeAmount`, and then stops. The number of samples is kept within 3..16.
    void RandomShake(float duration, float shakeAmount, int numberOfSamples);
    /// The same, but it starts at `dir` and fades from that into the jitter.
    void PunchShake(Vec3 dir, float duration, float shakeAmount, int numberOfSamples);

    /// Where the shake is now; zero before one was started.
    Vec3 CurrentOffset() const;

    static void CustomCreate(CameraShakeComp& comp) { comp = {}; }
    static void CustomReset(CameraShakeComp& comp) { comp.nSamples = 0; }
};

} // namespace KorvanGame::CameraSystems
