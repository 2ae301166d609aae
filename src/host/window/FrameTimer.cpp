/*
 * Sleeps off what is left of a frame, then returns the measured time since the previous return,
 * the sleep included.
 */
#include "host/window/FrameTimer.h"

#include <thread>
#include <utility>

namespace Host {

float FrameTimer::Next() {
    std::this_thread::sleep_for(Wait(Clock::now() - last, frame));
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

FrameTimer::Seconds FrameTimer::Wait(Seconds since, Seconds frame) {
    const Seconds rest = frame - since;
    // At 60 frames per second a frame is 16.7 ms: begun 10 ms ago it sleeps for 6.7 ms, begun 15
    // ms ago not at all.
    return rest > frame / 8 ? rest : Seconds();
}

} // namespace Host
