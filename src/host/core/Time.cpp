/*
 * Keeps one clock for each run, which moves only in `Advance`. A frame's length feeds both the
 * running time and a store of time not yet simulated, from which whole physics steps are taken. A
 * dictated frame replaces the length, the step count and the remainder together.
 */
#include "host/core/Time.h"

#include "host/core/RunLocal.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Host {
namespace {

struct DictatedFrame {
    float deltaTime;
    int physicsSteps;
    float stepFraction;
};

struct Clock {
    float deltaTime = 0;
    double now = 0;
    double unsimulated = 0;
    std::int64_t frameCount = 0;
    std::optional<DictatedFrame> dictated;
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

void Time::DictateNextFrame(float deltaTime, int physicsSteps, float stepFraction) {
    RunLocal<Clock>().dictated = DictatedFrame{deltaTime, physicsSteps, stepFraction};
}

int Time::Advance(float seconds) {
    Clock& clock = RunLocal<Clock>();
    ++clock.frameCount;
    // Taken and cleared at once, so a dictated frame serves for a single advance.
    const std::optional<DictatedFrame> dictated = std::exchange(clock.dictated, std::nullopt);
    clock.deltaTime = dictated ? dictated->deltaTime : std::clamp(seconds, 0.0f, MaxDeltaTime);
    clock.now += clock.deltaTime;
    if (dictated) {
        // Sets the remainder outright, so `StepFraction` gives the dictated value and later frames
        // carry on from it.
        clock.unsimulated = static_cast<double>(dictated->stepFraction) * FixedDeltaTime;
        return dictated->physicsSteps;
    }
    clock.unsimulated += clock.deltaTime;
    int steps = 0;
    // With 0.005 s left over and a frame of 0.05 s, two steps are due and 0.015 s stays, a step
    // fraction of 0.75.
    for (; clock.unsimulated >= FixedDeltaTime; ++steps)
        clock.unsimulated -= FixedDeltaTime;
    return steps;
}

} // namespace Host
