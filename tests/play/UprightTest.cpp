#include "game/GameRun.h"
#include "game/classic/ClassicPhases.h"
#include "game/grappling/GrapplingPhases.h"
#include "host/animation/Humanoid.h"
#include "host/core/Time.h"
#include "play/Levels.h"

using namespace Host;
using namespace KorvanGame::Components;

namespace {

struct Upright : testing::TestWithParam<int>, GameRun {
    /// The longest time for which the hero that shows hung head below hips after a turn, and when that began.
    std::pair<double, double> LongestHeadDown() {
        ScriptPlayer script(Levels::WinningScript(GetParam()));
        SceneObject& ragdoll = Find("Ragdoll");
        const Transform& head = *FindBone(ragdoll, HumanBone::Head);
        const Transform& hips = *FindBone(ragdoll, HumanBone::Hips);
        const KorvanGame::Entity player = EntityNamed("Player");
        const double start = Time::Now();
        double longest = 0, began = 0, since = -1;
        // While a turn lasts it points his head at the target, so the time counts from its end.
        while (script.Advance() && !State().IsLevelOver()) {
            Step();
            const bool turning = player.HasComponent<RotateCompG>() || player.HasComponent<RotateComp>();
            if (turning || head.Position().y > hips.Position().y)
                since = -1;
            else if (since < 0)
                since = Time::Now();
            if (since >= 0 && Time::Now() - since > longest)
                std::tie(longest, began) = std::pair(Time::Now() - since, since - start);
        }
        return {longest, began};
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, Upright, testing::Range(1, Levels::Count + 1),
                         [](const auto& info) { return Levels::Name(info.param); });

} // namespace

TEST_P(Upright, TheHeroIsBackOnHisFeetWithinAMomentOfEveryTurn) {
    for (const int fps : {30, 60, 144}) {
        frameTime = 1.0f / fps;
        ASSERT_TRUE(engine->LoadScene(Levels::Scene(GetParam())));
        Step();
        const auto [longest, began] = LongestHeadDown();
        EXPECT_LE(longest, 0.6) << "head down from " << began << " s into the level, at " << fps << " a second";
    }
}
