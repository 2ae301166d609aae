#include "game/SmallLevel.h"
#include "game/components/EnemyComp.h"
#include "game/components/HandIKComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/AnimationConstants.h"
#include "game/constants/PhysicsLayers.h"
#include "host/core/Random.h"
#include "host/physics/Colliders.h"
#include "support/Near.h"

using namespace Host;
using namespace KorvanGame;
using testing::ElementsAre;

namespace {

struct WebShot : SmallLevel {
    static std::size_t WebCount() { return FindComponents<WebRendererMono>().size(); }
};

INSTANTIATE_TEST_SUITE_P(Mode, WebShot, testing::Bool(), SmallLevel::ModeName);

} // namespace

TEST_P(WebShot, AnIdlePlayerComesToRestBelowTheMiddleOfItsPlatforms) {
    Load({Platform("A", 3, 9)});
    Tap("A");
    Wait(0.7f + 4);
    EXPECT_THAT(PositionOf("Player"), Near(Vec3(0.5f, 6.5f - 9.81f / 20, 0), 0.05f));
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        ASSERT_LT(Length(Player().connectedJoint->Velocity()), 0.02f);
        for (const Ref<RigidBody> limb : Find("Ragdoll").GetComponentsInChildren<RigidBody>())
            ASSERT_LT(Length(limb->AngularVelocity()), 0.8f) << limb->GetSceneObject().Name() << ", frame " << frame;
    }
}

TEST_P(WebShot, HandsTakeTurnsAndLetGoAtTheTap) {
    Load({Platform("A", 2, 8), Platform("B", -2, 10)});
    Tap("Start Left");
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right")) << "a platform that is held is not shot again";

    Tap("A");
    EXPECT_THAT(Sprung(), ElementsAre("Start Left"));
    // The turn takes 0.2 s; then a grappling web flies for 0.5 s, and a classic one for three quarters of that.
    Wait(GetParam() ? 0.6f : 0.48f);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left"));
    Wait(0.1f);
    EXPECT_THAT(Sprung(), ElementsAre("A", "Start Left"));

    Tap("B");
    Wait(1);
    EXPECT_THAT(Sprung(), ElementsAre("A", "B"));
    EXPECT_EQ(Player().lastLeftWebRenderer->connectedPlatform.Get(), &Find("B").GetTransform());
    EXPECT_THAT(Find("B").GetTransform().LocalScale(), Near(Vec3(1)));
    EXPECT_EQ(WebCount(), 2);
}

TEST_P(WebShot, ThePlayerTurnsItsHeadTowardTheTarget) {
    Load({Platform("A", -4, 7.5f)});
    Wait(2);
    const Vec3 direction = Normalized(PositionOf("A") - PositionOf("Player"));
    Tap("A");
    Wait(0.18f);
    EXPECT_THAT(Find("Player").GetTransform().Up(), Near(direction, 0.1f));
}

TEST_P(WebShot, ALandedWebRunsFromTheHandToThePlatformAndStopsWobbling) {
    Load({});
    Wait(3);
    WebRendererMono& web = *Player().lastLeftWebRenderer;
    const Vec3 start(0, 0, 0), end(0, 2.3f, 0);
    EXPECT_THAT(web.lineRenderer->positions.front(), Near(Player().leftHand->Position(), 0.02f));
    EXPECT_THAT(web.lineRenderer->positions.back(), Near(PositionOf("Start Left")));

    web.UpdateLineAfterHit(start, end);
    ASSERT_EQ(web.lineRenderer->positions.size(), 9);
    EXPECT_NEAR(web.lineRenderer->positions[4].x, 2.3 / 60 * 0.1 * 0.5 * std::sin(20 + 2.3 + 2.5 * Pi), 1e-6);

    web.FitCollider(start, end);
    const Bounds bounds = web.GetSceneObject().GetComponentInChildren<BoxCollider>()->WorldBounds();
    EXPECT_THAT(bounds.center, Near(Vec3(0, 1.15f, 0)));
    EXPECT_THAT(bounds.extents, Near(Vec3(web.lineRenderer->endWidth / 2, 1.15f, 0.5f)));
}

TEST_P(WebShot, AfterAnyTapsTheSpringsAreThoseOfTheLandedWebs) {
    Load({Platform("A", 3, 5.5f), Platform("B", -3, 6), Platform("C", 0, 7), Platform("D", 0, 3)});
    const char* const names[] = {"A", "B", "C", "D", "Start Left", "Start Right"};
    Random random(1);
    for (int tap = 0; tap < 300; ++tap) {
        Tap(names[random.Range(0, 6)]);
        for (int frames = random.Range(0, tap % 8 == 0 ? 60 : 16); frames >= 0; --frames) {
            ASSERT_EQ(Sprung(), Held()) << "after tap " << tap;
            Step();
        }
    }
    Wait(1);
    EXPECT_EQ(Sprung().size(), 2);
    EXPECT_EQ(WebCount(), 2);
}

TEST_P(WebShot, AClosedGateRefusesAShotUntilItsLeverIsPulled) {
    Load({Place("gate", "Gate", -2, 9), Lever(4, 7, "Gate"), Platform("Beyond", -1, 12)});
    Tap("Beyond");
    Wait(1);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right"));

    Tap("Lever");
    Wait(0.6f);
    EXPECT_FALSE(EntityNamed("Gate").GetComponent<JointPlatformComp>().isOpen);
    Wait(0.15f);
    EXPECT_TRUE(EntityNamed("Gate").GetComponent<JointPlatformComp>().isOpen);
    EXPECT_TRUE(
        AnimationConstants::lever_handle_IsPlaying_LeverDown_0(Find("Lever").GetComponentInChildren<Animator>()));

    // Only a grappling web has a tip, which must come back before the next shot.
    Tap("Start Right");
    EXPECT_EQ(static_cast<bool>(Player().lastRightWebRenderer), !GetParam());
    Wait(3);
    EXPECT_EQ(FindHandGoal(EntityNamed("Player"), false) != nullptr, !GetParam());
    EXPECT_EQ(Player().rightHandPlumber->Parent(), Player().rightHand);
    const Transform& gate = EntityNamed("Gate").GetComponent<JointPlatformComp>().gateObject->GetTransform();
    EXPECT_THAT(gate.Right(), Near(Axis::Down, 0.1f));

    Tap("Lever");
    EXPECT_EQ(WebCount(), Sprung().size()) << "a lever is pulled only once";
    Tap("Beyond");
    Wait(1);
    EXPECT_EQ(Sprung().count("Beyond"), 1);
}

TEST_P(WebShot, ATipStaysOnItsPlatformWhenAnEarlierShotOfItsHandEndsLate) {
    Load({Place("gate", "Gate", 2, 14), Lever(4, 7, "Gate"), Platform("A", 0, 10)});
    Play("tap Lever \n wait 0.4 \n tap A \n wait 3");
    EXPECT_THAT(Sprung(), ElementsAre("A", "Start Left"));
    EXPECT_THAT(Player().rightHandPlumber->Position(),
                Near(GetParam() ? PositionOf("A") : Player().rightHand->Position(), 0.4f));
}

TEST_P(WebShot, AnEnemyIsTakenDownAndRemovedOnceOutOfView) {
    Load({Place("enemy", "Guard", 3, 9), Platform("A", -1, 14), Platform("B", 0, 15)});
    const Entity guard = EntityNamed("Guard");
    const Ref<RigidBody> head = guard.GetComponent<EnemyComp>().headRb;
    Play("tap Guard \n wait 0.5");
    EXPECT_TRUE(head->IsKinematic());
    Wait(0.25f);
    EXPECT_FALSE(head->IsKinematic());
    EXPECT_EQ(head->GetSceneObject().Layer(), PhysicsLayers::RagdollLayer());

    Wait(3);
    ASSERT_TRUE(guard.IsAlive()) << "he lies on the floor, in view";
    EXPECT_LT(head->Position().y, 1);
    EXPECT_LT(head->Position().x, 3) << "he was tugged toward the player";
    EXPECT_EQ(WebCount(), 1);
    EXPECT_FALSE(FindObject("Connected Hand Rb"));
    EXPECT_FALSE(State().IsLevelOver());

    Play("tap A \n wait 1.5 \n tap B \n wait 2");
    EXPECT_FALSE(guard.IsAlive());
}
