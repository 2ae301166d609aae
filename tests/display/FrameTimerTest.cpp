#include "host/window/FrameTimer.h"

#include <gtest/gtest.h>

using namespace Host;
using namespace std::chrono_literals;

TEST(FrameTimerTest, SleepsTheRestOfAFrameUnlessTheDisplayPacedIt) {
    const FrameTimer::Seconds frame = 1s / 60.0;
    const std::pair<FrameTimer::Seconds, FrameTimer::Seconds> cases[] = {
        {0s, frame},
        {5ms, frame - 5ms},
        {14ms, frame - 14ms},
        // A swap that waited for the display's refresh comes back about a frame later, a little early or late.
        {15ms, 0s},
        {16ms, 0s},
        {frame, 0s},
        {40ms, 0s},
    };
    for (const auto& [since, wait] : cases)
        EXPECT_NEAR(FrameTimer::Wait(since, frame).count(), wait.count(), 1e-9) << since.count();
    const FrameTimer::Seconds fast = 1s / 144.0;
    EXPECT_NEAR(FrameTimer::Wait(2ms, fast).count(), FrameTimer::Seconds(fast - 2ms).count(), 1e-9);
}
