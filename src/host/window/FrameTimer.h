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

    /// How long to sleep when a frame began `since` ago: the rest of it. Nothing when an eighth of a frame or less is
    /// left, as when the display paced the last swap a little quicker than the rate that it gave, which counts whole
    /// hertz: waiting for that would miss its next refresh. So a frame that nobody paces is at most an eighth short.
    static Seconds Wait(Seconds since, Seconds frame);

private:
    using Clock = std::chrono::steady_clock;

    Seconds frame;
    Clock::time_point last = Clock::now();
};

} // namespace Host
