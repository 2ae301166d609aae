#include "host/core/Time.h"

#include "host/core/RunLocal.h"

#include <algorithm>

namespace Host {
namespace {

struct Clock {
    float deltaTime = 0;
    double now = 0;
    double unsimulated = 0;
    std::int64_t frameCount = 0;
};

} // namespace

float Time::DeltaTime() {
    return RunLocal<Clock>().deltaTime;
}

double Time::Now() {
    return RunLocal<Clock>().now;
}

std::int64_t Time::FrameCount() {
    return RunLocal<Clock>().frameCount;
}

float Time::StepFraction() {
    return static_cast<float>(RunLocal<Clock>().unsimulated / FixedDeltaTime);
}

int Time::Advance(float seconds) {
    Clock& clock = RunLocal<Clock>();
    ++clock.frameCount;
    clock.deltaTime = std::clamp(seconds, 0.0f, MaxDeltaTime);
    clock.now += clock.deltaTime;
    clock.unsimulated += clock.deltaTime;
    int steps = 0;
    for (; clock.unsimulated >= FixedDeltaTime; ++steps)
        clock.unsimulated -= FixedDeltaTime;
    return steps;
}

} // namespace Host
