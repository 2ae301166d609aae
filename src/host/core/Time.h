#pragma once

#include <cstdint>

namespace Host {

/// The game's time. It moves only when the engine is stepped, so a run never depends on the wall clock.
class Time {
public:
    /// Seconds in one physics step.
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this long: a stall is not caught up.
    static constexpr float MaxDeltaTime = 0.1f;

    /// Seconds in this frame.
    static float DeltaTime();
    /// Seconds since the run began.
    static double Now();
    /// Whether this frame is the one nearest to that moment of the run, or a later one.
    static bool HasReached(double moment) { return Now() + DeltaTime() / 2 >= moment; }
    /// 0 before the first frame.
    static std::int64_t FrameCount();
    /// How far this frame lies past the last physics step, as a part of one step (0..1).
    static float StepFraction();

    /// For a replay: the next frame is this one over again, whatever the engine is stepped by.
    static void DictateNextFrame(float deltaTime, int physicsSteps, float stepFraction);

    /// For the engine: begins a frame, and returns how many physics steps are due in it.
    static int Advance(float seconds);
};

} // namespace Host
