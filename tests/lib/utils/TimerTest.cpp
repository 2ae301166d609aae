/*
 * Steps timers by hand-picked amounts and checks when completion is reported, how restarting
 * resets it, and how looping wraps.
 */
#include "lib/utils/Timer.h"

#include <gmock/gmock.h>

using KorvanLib::Utils::Timer;
using testing::ElementsAre;

TEST(TimerTest, ALoopOnUpdateTakesItsLastTurnAtTheEnd) {
    std::vector<float> times;
    // The third call reaches 0.5625 of 0.5 s, which is clamped to 1, yet still returns false. The
    // body therefore runs once at exactly 1, and the fourth call ends the loop.
    for (Timer timer(0.5f); !timer.Update(0.1875f);)
        times.push_back(timer.NormalizedTime());
    EXPECT_THAT(times, ElementsAre(0.375f, 0.75f, 1));

    Timer unset;
    EXPECT_TRUE(unset.Update(1));
    EXPECT_EQ(unset.NormalizedTime(), 1);
}

TEST(TimerTest, TheFirstCompletionIsReportedOncePerRestart) {
    Timer timer(1);
    const auto update = [&] {
        bool first = true;
        const bool done = timer.Update(1, first);
        return std::pair(done, first);
    };
    EXPECT_EQ(update(), std::pair(false, false));
    EXPECT_EQ(update(), std::pair(true, true));
    EXPECT_EQ(update(), std::pair(true, false));
    timer.Restart();
    timer.ForceComplete();
    EXPECT_EQ(update(), std::pair(true, true));
}

TEST(TimerTest, ALoopedTimerWrapsOncePerCall) {
    Timer timer(0.5f);
    timer.UpdateLooped(0.25f);
    EXPECT_EQ(timer.ToString(), "0.25/0.5");
    EXPECT_EQ(timer.NormalizedTimePingPong(), 1);
    timer.UpdateLooped(0.25f);
    EXPECT_EQ(timer.TimePassed(), 0);
    // One call takes off the duration once at most: 0 + 1.25 - 0.5 = 0.75.
    timer.UpdateLooped(1.25f);
    EXPECT_EQ(timer.TimePassed(), 0.75f);
    EXPECT_EQ(timer.NormalizedTimePingPong(), 0);
}
