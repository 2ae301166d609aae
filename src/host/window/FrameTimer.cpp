#include "host/window/FrameTimer.h"

#include <thread>
#include <utility>

namespace Host {

float FrameTimer::Next() {
    std::this_thread::sleep_until(last + shortestFrame);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

} // namespace Host
