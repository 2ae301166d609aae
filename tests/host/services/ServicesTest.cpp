/*
 * Checks that analytics events become lines in the log and that haptic pulses reach the device set
 * for them.
 */
#include "host/services/Analytics.h"
#include "host/services/Haptics.h"
#include "support/TestRun.h"

using namespace Host;

TEST(ServicesTest, AnalyticsGoToTheLog) {
    const TestRun run;
    Analytics::LevelStarted("3");
    Analytics::LevelFinished(true, 0, "3");
    EXPECT_THAT(run.infos,
                testing::ElementsAre("analytics: level_started 3", "analytics: level_finished 3 win=true score=0"));
}

TEST(ServicesTest, HapticsReachADeviceOnlyWhileSwitchedOn) {
    const TestRun run;
    EXPECT_FALSE(Haptics::Supported());
    // Without a device this call must simply do nothing.
    Haptics::Play(Haptics::Type::Success);

    std::vector<Haptics::Pulse> pulses;
    Haptics::SetDevice([&](Haptics::Pulse pulse) { pulses.push_back(pulse); });
    Haptics::Play(Haptics::Type::LightImpact);
    Haptics::Play(Haptics::Type::HeavyImpact);
    // From here on no pulse may reach the device, so the count below stays at two.
    Haptics::SetActive(false);
    Haptics::Play(Haptics::Type::Failure);
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_LT(pulses[0].strength, pulses[1].strength);
}
