#pragma once

#include <chrono>

namespace Host {

/// Paces a window's frames on the wall clock.
class FrameTimer {
public:
    using Seconds = std::chrono::duration<double>;

    /// Holds every frame to at least 1 / framesPerSecond. A display that paces its swaps at that rate has the last
    /// word, and one that does not, such as a virtual one or a software renderer's, is held to it by sleeping.
    explicit FrameTimer(float framesPerSecond) : frame(1 / framesPerSecond) {}

    /// Waits until a frame is due, and returns the seconds since the one before.
    float Next();

    /// How long to sleep when a frame began `since` ago: the rest of it. Nothing when a quarter of a frame or less is
    /// left, as when the display paced the last swap: waiting for that would miss its next refresh.
    static Seconds Wait(Seconds since, Seconds frame);

private:
    using Clock = std::chrono::steady_clock;

    Seconds frame;
    Clock::time_point last = Clock::now();
};

} // namespace Host
