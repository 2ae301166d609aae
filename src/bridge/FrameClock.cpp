/*
 * Writes the time steps that systems read from `DTime`, and ties their reset to the end of the
 * run.
 */
#include "bridge/FrameClock.h"

#include "ecs/world/DTime.h"
#include "host/core/RunLocal.h"

namespace Korvan::KorvanEcsEngineIntegration::FrameClock {

using Ecs::DTime;

namespace {

struct ClearedWithTheRun {
    ~ClearedWithTheRun() { DTime::deltaTime = DTime::fixedDeltaTime = 0; }
};

} // namespace

void SetDeltaTime(float seconds) {
    // Asked for only so that it exists: its destructor zeroes both values, whichever setter was
    // called.
    Host::RunLocal<ClearedWithTheRun>();
    DTime::deltaTime = seconds;
}

void SetFixedDeltaTime(float seconds) {
    Host::RunLocal<ClearedWithTheRun>();
    DTime::fixedDeltaTime = seconds;
}

} // namespace Korvan::KorvanEcsEngineIntegration::FrameClock
