#pragma once

/// Sets `DTime` for whoever drives systems from the host. The values last from scene to scene, and are 0 again once the
/// run is over: what reads them before the first step finds the same in every run.
namespace Korvan::KorvanEcsEngineIntegration::FrameClock {

void SetDeltaTime(float seconds);
void SetFixedDeltaTime(float seconds);

} // namespace Korvan::KorvanEcsEngineIntegration::FrameClock
