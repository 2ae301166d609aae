/*
 * Plays each level's winning script and has the watcher look at the guards after every frame, then
 * requires the least depth it recorded to be above 0.
 */
#include "game/DownedGuards.h"
#include "game/GameRun.h"
#include "play/Levels.h"

using namespace Host;

namespace {

struct GuardFall : testing::TestWithParam<int>, GameRun {};

INSTANTIATE_TEST_SUITE_P(Shipped, GuardFall, testing::Range(1, Levels::Count + 1),
                         [](const auto& info) { return Levels::Name(info.param); });

} // namespace

TEST_P(GuardFall, ADownedGuardWhoPassesTheHeroFallsBehindHimAndNotThroughHim) {
    ASSERT_TRUE(engine->LoadScene(Levels::Scene(GetParam())));
    Step();
    ScriptPlayer script(Levels::WinningScript(GetParam()));
    DownedGuards guards;
    // Advance comes before Step, so Watch sees the frame in which the command took effect.
    while (script.Advance() && !State().IsLevelOver()) {
        Step();
        guards.Watch();
    }
    EXPECT_GT(guards.leastDepth, 0) << guards.worst << ", in " << guards.passingFrames << " frames that he crossed him";
}
