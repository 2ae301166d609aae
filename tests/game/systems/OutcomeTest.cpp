/*
 * Plays small levels to their end and checks what follows a death or a win: the state flags, the
 * popup, the player's body and the log. Some tests tap their way there. Others put colliders
 * straight into a trigger's list or call PrototypeUtils, which fixes the order of events exactly.
 * The fixture's tests run in both modes, and the last two tests need no fixture.
 */
#include "bridge/components/TriggerComps.h"
#include "bridge/relays/TriggerMono.h"
#include "game/Bezier.h"
#include "game/SmallLevel.h"
#include "game/components/FinishComps.h"
#include "game/components/HandIKComps.h"
#include "game/constants/AnimationConstants.h"
#include "game/constants/Constants.h"
#include "game/flow/PrototypeUtils.h"
#include "game/mono/ActiveRagdollMono.h"
#include "host/physics/Colliders.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "support/Near.h"

using namespace Host;
using namespace KorvanGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Outcome : SmallLevel {
    /// Steps until the level is over, for at most three seconds.
    void WaitForTheEnd() {
        // The limit keeps a level that never ends from hanging the test, so callers check the
        // state themselves afterwards.
        for (int frame = 0; frame < 180 && !State().IsLevelOver(); ++frame)
            Step();
    }

    void ExpectDeathAndRestart(bool handsLetGo) {
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(State().levelFailed);
        EXPECT_THAT(Sprung(), IsEmpty());
        EXPECT_THAT(FindComponents<WebRendererMono>(), IsEmpty());
        // The caller says which result to expect: after a saw the hand goal is still there, after
        // an enemy's blow it is gone.
        EXPECT_EQ(FindHandGoal(EntityNamed("Player"), true) == nullptr, handsLetGo);
        // With no force in its drives the ragdoll goes limp, which is what lets the body lie down
        // below.
        EXPECT_EQ(FindComponent<ActiveRagdollMono>()->maximumForce, 0);
        // The popup comes with a delay: not yet in the frame of death, but within 0.3 seconds.
        EXPECT_FALSE(FindObject("Restart"));
        Wait(0.3f);
        EXPECT_TRUE(FindObject("Restart"));

        Wait(5);
        // An up vector with a y below 0.1 means the body lies within about 6 degrees of level.
        EXPECT_LT(std::abs(Find("Player").GetTransform().Up().y), 0.1f) << "the body stays down";

        Tap("Restart");
        WaitForLoad();
        EXPECT_FALSE(State().IsLevelOver());
        EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right"));
        // One entry is from the first load and one from the restart. The list is exact, so the
        // death itself must add no entry.
        EXPECT_THAT(infos, ElementsAre("analytics: level_started -1", "analytics: level_started -1"));
    }

    /// The finish, two platforms in its trigger, and the taps that get there.
    static std::vector<std::string> ShortClimb() {
        return {Place("finish", "Finish", 0, 13), Platform("A", 1, 12.5f), Platform("B", -1, 12.5f)};
    }
    void ClimbToTheFinish() {
        Play("tap A \n wait 0.8 \n tap B");
        WaitForTheEnd();
        ASSERT_TRUE(State().levelCompleted);
    }
};

INSTANTIATE_TEST_SUITE_P(Mode, Outcome, testing::Bool(), SmallLevel::ModeName);

} // namespace

TEST_P(Outcome, ASawKillsAndRestartBringsTheLevelBack) {
    Load({Place("saw", "Saw", 0, 7), Platform("A", 2, 12)});
    Tap("A");
    WaitForTheEnd();
    ExpectDeathAndRestart(/*handsLetGo=*/false);
}

TEST_P(Outcome, AnEnemyStrikesAndRestartBringsTheLevelBack) {
    Load({Place("enemy", "Guard", 1.6f, 7), Platform("A", 2, 12)});
    Tap("A");
    WaitForTheEnd();
    EXPECT_TRUE(AnimationConstants::characterEnemyAnimController_IsPlaying_Attack_L_0(
        Find("Guard").GetComponentInChildren<Animator>()));
    EXPECT_FALSE(EntityNamed("Guard").HasComponent<Bridge::TriggerComp>()) << "he strikes only once";
    ExpectDeathAndRestart(/*handsLetGo=*/true);
}

TEST_P(Outcome, AHazardStrikesOnlyThePlayerAndOnlyWhileTheLevelLasts) {
    Load({Place("saw", "Saw", 6, 7), Place("saw", "Other Saw", -6, 7), Platform("A", 6, 12)});
    // Reports a contact as if the physics had found it, so nothing has to move into the saw.
    const auto enter = [](const char* hazard, const char* object) {
        Find(hazard).GetComponent<Bridge::TriggerMono>()->enteredColliders.push_back(
            Find(object).GetComponentInChildren<Collider>());
    };
    // Effects are found by the start of their name among the scene's roots, and their scales are
    // returned so that one check covers both number and size.
    const auto hitEffects = [] {
        std::vector<Vec3> scales;
        for (const auto& root : Scene::Current().Roots())
            if (root->Name().starts_with("HitEffect"))
                scales.push_back(root->GetTransform().LocalScale());
        return scales;
    };
    enter("Saw", "A");
    Step(3);
    EXPECT_FALSE(State().levelFailed);

    // The platform comes first in the list, so it must not use up the saw's strike. The player
    // enters the same saw twice and the other one once, which has to give two effects and not
    // three.
    enter("Saw", "A");
    enter("Saw", "Player");
    enter("Saw", "Player");
    enter("Other Saw", "Player");
    Step(3);
    EXPECT_TRUE(State().levelFailed);
    EXPECT_THAT(hitEffects(), ElementsAre(Vec3(1.5f), Vec3(1.5f))) << "one for each saw";
    Wait(1);
    // Two saws have struck, but the level fails once and shows one popup.
    EXPECT_EQ(
        std::ranges::count(Scene::Current().Roots(), "LevelFailedPopup", [](const auto& root) { return root->Name(); }),
        1);

    Load({Place("saw", "Saw", 6, 7)});
    PrototypeUtils::LevelFailed(FindComponent<LevelController>()->GameWorld(), 1);
    // Lets the failure take hold before the saw is touched.
    Step();
    enter("Saw", "Player");
    Step(3);
    EXPECT_THAT(hitEffects(), IsEmpty()) << "a level that is over spares the player";
}

TEST_P(Outcome, TheFinishFliesThePlayerToTheHostage) {
    Load(ShortClimb());
    ClimbToTheFinish();
    const FinishComp& finish = EntityNamed("Finish").GetComponent<FinishComp>();
    const Vec3 start = EntityNamed("Player").GetComponent<FinishLandComp>().startPos;
    const Vec3 spot = finish.landingTransform->Position();
    EXPECT_THAT(Sprung(), IsEmpty());
    Step(44);
    // This is the middle of a quadratic curve whose control point is 15 above the start: a quarter
    // of the start, half of the control point and a quarter of the landing spot. The start then
    // counts 0.25 + 0.5 = 0.75, and the height added is 15 / 2 = 7.5.
    EXPECT_THAT(PositionOf("Player"), Near(0.75f * start + 0.25f * spot + Vec3(0, 7.5f, 0), 0.01f));
    EXPECT_TRUE(FindObject("Ragdoll"));

    Wait(0.8f);
    // The ragdoll is still there in flight. After the landing it is gone and the player's own mesh
    // is shown.
    EXPECT_FALSE(FindObject("Ragdoll"));
    EXPECT_TRUE(Find("Player").GetComponentInChildren<SkinnedMeshRenderer>()->Enabled());
    EXPECT_TRUE(AnimationConstants::character_hostage_animCpntroller_IsPlaying_Rescued_0(
        Find("Hostage").GetComponent<Animator>()));
    EXPECT_TRUE(finish.particles.at(0)->IsPlaying());
    EXPECT_FALSE(FindObject("Continue"));

    Wait(0.8f);
    EXPECT_TRUE(FindObject("Continue"));
    EXPECT_THAT(PositionOf("Player"), Near(spot, 0.001f));
    EXPECT_THAT(Find("Player").GetTransform().Rotation(), Near(NoRotation));
    EXPECT_THAT(PositionOf("Camera"),
                Near(finish.cameraLookAtTransform->Position() + Constants::CameraPositionOffset, 0.001f));
    EXPECT_THAT(Find("Camera").GetTransform().Rotation(), Near(Euler(Constants::CameraDestinationAngle)));
}

TEST_P(Outcome, ABlowThatFallsAfterTheLandingLeavesTheWinStanding) {
    std::vector<std::string> objects = ShortClimb();
    objects.push_back(Place("enemy", "Guard", 20, 0));
    Load(objects);
    ClimbToTheFinish();
    // The popup is not up yet at this point: the test above finds no Continue after 44 frames and
    // 0.8 seconds, about 1.53 in all. The blow therefore falls between the landing and the popup.
    Wait(1.4f);
    Find("Guard").GetComponent<Bridge::TriggerMono>()->enteredColliders.push_back(
        Find("Player").GetComponent<Collider>());
    Wait(2);
    // Both flags can be set at once, so levelFailed alone does not tell which popup is shown.
    EXPECT_TRUE(State().levelFailed);
    EXPECT_TRUE(FindObject("Continue"));
    EXPECT_FALSE(FindObject("Restart"));
}

TEST_P(Outcome, AWinAfterTheFailurePopupIsNotCounted) {
    Load({});
    Korvan::Ecs::World& world = FindComponent<LevelController>()->GameWorld();
    PrototypeUtils::LevelFailed(world, 0);
    Step();
    PrototypeUtils::LevelCompleted(world, 0);
    Wait(1);
    EXPECT_TRUE(FindObject("Restart"));
    EXPECT_FALSE(FindObject("Continue"));
    // A counted win would add an entry here.
    EXPECT_THAT(infos, ElementsAre("analytics: level_started -1"));
}

TEST_P(Outcome, ALevelWithALeverAGateAndAnEnemyIsWon) {
    Load({Lever(4, 7, "Gate"), Place("gate", "Gate", -4, 11), Platform("A", 0, 8), Platform("B", -2, 14),
          Platform("C", -1, 16), Place("enemy", "Guard", -0.5f, 19), Platform("D", -1, 24), Platform("E", 1, 24),
          Place("finish", "Finish", 0, 24.5f)});
    // The lever is pulled before any platform above the gate's height of 11 is tapped. The guard
    // at 19 is a target like the platforms, with a longer wait after him. D and E stand on either
    // side of the finish, as in ShortClimb, and the last wait covers the flight and the popup.
    Play(R"(tap Lever
            wait 1.5
            tap A
            wait 1.5
            tap B
            wait 1.5
            tap C
            wait 1.5
            tap Guard
            wait 2.5
            tap D
            wait 1
            tap E
            wait 5)");
    EXPECT_FALSE(State().levelFailed);
    EXPECT_TRUE(FindObject("Continue"));
}

TEST(LevelContent, AMissingPlayerOrClosingViewIsReportedWhenTheLevelWakes) {
    GameRun run;
    const std::string level = R"({"template": "templates/finish.json"},
        {"name": "Level", "components": {"LevelController": {"templateReferences": "."}, "TemplateReferences": {
            "levelCompletePopupTemplate": "templates/level-complete-popup.json",
            "levelFailedPopupTemplate": "templates/level-failed-popup.json",
            "webRendererTemplate": "templates/web.json", "enemyHitEffectTemplate": "templates/hit-effect.json"}}})";
    // The camera is missing here too, but only the player is reported: one error for each load.
    run.LoadObjects(level);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(testing::HasSubstr("needs a player")));
    run.LoadObjects(level + R"(, {"template": "templates/player.json"})");
    EXPECT_THAT(run.TakeErrors(), ElementsAre(testing::HasSubstr("needs a camera")));
}

TEST(Bezier, PointListsHoldBothEnds) {
    // The third argument is the control point and the last one the number of steps, so 2 steps
    // give 3 points. The middle one is 0.5 * (2, 4) + 0.25 * (4, 0) = (2, 2). With 0 steps only
    // the start is left.
    EXPECT_THAT(Bezier::GetPointsVector2({0, 0}, {4, 0}, {2, 4}, 2), ElementsAre(Vec2(0, 0), Vec2(2, 2), Vec2(4, 0)));
    EXPECT_THAT(Bezier::GetPointsVector3(Vec3(1), Vec3(2), Vec3(3), 0), ElementsAre(Vec3(1)));
}
