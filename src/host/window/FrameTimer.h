#pragma once

#include <chrono>

namespace Host {

/// Measures a window's frames on the wall clock.
class FrameTimer {
public:
    /// The limit holds a window back that no display paces, such as a minimized one.
    explicit FrameTimer(float maxFramesPerSecond = 250) : shortestFrame(1 / maxFramesPerSecond) {}

    /// Waits until a frame is due, and returns the seconds since the one before.
    float Next();

private:
    using Clock = std::chrono::steady_clock;

    std::chrono::duration<double> shortestFrame;
    Clock::time_point last = Clock::now();
};

} // namespace Host
