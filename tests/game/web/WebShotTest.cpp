/*
 * Shoots webs in small levels built for each test and checks where they land, what they hold and
 * what they set off. Every WebShot test runs once for each of the two kinds of web, and GetParam()
 * is true for the grappling one. Time drives it all: the player turns for 0.2 seconds, then the
 * web flies, and the springs, the damping and the hand's goal follow the landing and not the tap.
 * Many tests compare Sprung() with Held(), two views of the same webs that must agree even while
 * shots replace one another. The last test loads faulty levels and expects a message for each.
 */
#include "game/DownedGuards.h"
#include "game/SmallLevel.h"
#include "game/components/EnemyComp.h"
#include "game/components/HandIKComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/AnimationConstants.h"
#include "game/constants/PhysicsLayers.h"
#include "game/flow/PrototypeUtils.h"
#include "host/core/Random.h"
#include "host/physics/Colliders.h"
#include "support/Near.h"

using namespace Host;
using namespace KorvanGame;
using testing::ElementsAre;

namespace {

struct WebShot : SmallLevel {
    static std::size_t WebCount() { return FindComponents<WebRendererMono>().size(); }

    /// In radians a second, from one frame's picture to the next.
    float FastestLimbWithin(int seconds) {
        // Each limb is kept with its rotation of the frame before, so the first step already has
        // something to compare with.
        std::vector<std::pair<Ref<Transform>, Quat>> limbs;
        for (const Ref<RigidBody> limb : Find("Ragdoll").GetComponentsInChildren<RigidBody>())
            limbs.emplace_back(limb->GetTransform(), limb->GetTransform().Rotation());
        float fastest = 0;
        // Counts in seconds and not in frames, since the callers change the frame time.
        for (int frame = 0; frame * frameTime < seconds; ++frame) {
            Step();
            for (auto& [limb, before] : limbs) {
                // The exchange stores the new rotation for the next frame and hands back the old
                // one, so the product is the turn made in this frame.
                const Quat turn = Inverse(std::exchange(before, limb->Rotation())) * limb->Rotation();
                // The vector part of a unit quaternion has the length sin(angle / 2), and twice
                // that is nearly the angle for a small turn. A turn of 0.01 at 60 frames a second
                // counts as 0.6.
                fastest = std::max(fastest, 2 * Length(Vec3(turn.x, turn.y, turn.z)) / frameTime);
            }
        }
        return fastest;
    }
};

INSTANTIATE_TEST_SUITE_P(Mode, WebShot, testing::Bool(), SmallLevel::ModeName);

} // namespace

TEST_P(WebShot, AHangingPlayerIsAtRestWithinFourSecondsAndNoLimbShakes) {
    // The springs carry the player's weight half a unit below the middle of two platforms, or a whole one below one.
    const struct {
        const char* taps;
        int framesPerSecond;
        Vec3 restsAt;
    } hangs[] = {
        {"", 60, {0, 3.51f, 0}},
        {"tap A", 30, {0.5f, 6.01f, 0}},
        {"tap A \n wait 1.5 \n tap B", 144, {0.5f, 9.51f, 0}},
        {"tap A \n wait 1.5 \n tap Lever", 60, {3, 8.02f, 0}},
    };
    // With A at (3, 9) and B at (-2, 11) the middle is (0.5, 10), and half a unit below it is 9.5.
    // In the last case the left hand gives up its platform for the lever, which holds nobody, so
    // the player hangs one unit below A alone, at 8. The frame rates differ because the rest must
    // not depend on them.
    for (const auto& [taps, framesPerSecond, restsAt] : hangs) {
        SCOPED_TRACE(taps);
        frameTime = 1.0f / framesPerSecond;
        Load({Platform("A", 3, 9), Platform("B", -2, 11), Place("gate", "Gate", 10, 20), Lever(4, 7, "Gate")});
        Play(taps);
        // The shot takes 0.7 seconds to turn and land, and the four seconds count from there.
        Wait(0.7f + 4);
        EXPECT_THAT(PositionOf("Player"), Near(restsAt, 0.02f));
        EXPECT_LT(Length(Player().connectedJoint->Velocity()), 0.02f);

        // The idle poses, which take 16 seconds to come round, themselves turn a limb at up to 0.2.
        EXPECT_LT(FastestLimbWithin(16), 0.22f);
        // Takes the idle movement away, so the far stricter limit below measures the physics
        // alone.
        Find("Model").GetComponent<Animator>()->SetEnabled(false);
        Wait(1);
        EXPECT_LT(FastestLimbWithin(1), 0.005f) << "with the pose held, whatever still moves is a shake";
    }
}

TEST_P(WebShot, HandsTakeTurnsAndLetGoAtTheTap) {
    Load({Platform("A", 2, 8), Platform("B", -2, 10)});
    Tap("Start Left");
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right")) << "a platform that is held is not shot again";

    Tap("A");
    // The right hand lets go at the tap, long before its new web lands, and until then one web
    // carries the player.
    EXPECT_THAT(Sprung(), ElementsAre("Start Left"));
    // The turn takes 0.2 s; then a grappling web flies for 0.5 s, and a classic one for three quarters of that.
    Wait(GetParam() ? 0.6f : 0.48f);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left"));
    // Lands within this tenth of a second: 0.2 + 0.5 = 0.7 for a grappling web, and 0.2 + 0.375 =
    // 0.575 for a classic one, which has waited 0.58.
    Wait(0.1f);
    EXPECT_THAT(Sprung(), ElementsAre("A", "Start Left"));

    Tap("B");
    Wait(1);
    EXPECT_THAT(Sprung(), ElementsAre("A", "B"));
    EXPECT_EQ(Player().lastLeftWebRenderer->connectedPlatform.Get(), &Find("B").GetTransform());
    EXPECT_THAT(Find("B").GetTransform().LocalScale(), Near(Vec3(1)));
    // The webs to the two starting platforms must be gone, and not merely let go.
    EXPECT_EQ(WebCount(), 2);
}

TEST_P(WebShot, ThePlayerTurnsItsHeadTowardTheTarget) {
    Load({Platform("A", -4, 7.5f)});
    Wait(2);
    // Measured before the tap, once the player has come to rest, as the shot itself makes him
    // move.
    const Vec3 direction = Normalized(PositionOf("A") - PositionOf("Player"));
    Tap("A");
    // Close to the end of the turn of 0.2 seconds, and before the web is on its way.
    Wait(0.18f);
    EXPECT_THAT(Find("Player").GetTransform().Up(), Near(direction, 0.1f));
}

TEST_P(WebShot, ALandedWebRunsFromTheHandToThePlatformAndStopsWobbling) {
    Load({});
    WebRendererMono& web = *Player().lastLeftWebRenderer;
    ASSERT_FALSE(web.lineRenderer->positions.empty()) << "a starting web is drawn from the first frame";
    EXPECT_THAT(web.lineRenderer->positions.back(), Near(PositionOf("Start Left")));
    Wait(3);
    const Vec3 start(0, 0, 0), end(0, 2.3f, 0);
    EXPECT_THAT(web.lineRenderer->positions.front(), Near(Player().leftHand->Position(), 0.02f));
    EXPECT_THAT(web.lineRenderer->positions.back(), Near(PositionOf("Start Left")));

    // Draws the web between points of our own choosing, so that its shape no longer depends on the
    // pose of the hand.
    web.UpdateLineAfterHit(start, end);
    ASSERT_EQ(web.lineRenderer->positions.size(), 9);
    // Point 4 is the middle one of nine. The factors before the sine come to about 0.0019, so a
    // web that has landed is almost straight.
    EXPECT_NEAR(web.lineRenderer->positions[4].x, 2.3 / 60 * 0.1 * 0.5 * std::sin(20 + 2.3 + 2.5 * Pi), 1e-6);

    // The box reaches from start to end: its middle is at half of 2.3, and its half length is the
    // same 1.15.
    web.FitCollider(start, end);
    const Bounds bounds = web.GetSceneObject().GetComponentInChildren<BoxCollider>()->WorldBounds();
    EXPECT_THAT(bounds.center, Near(Vec3(0, 1.15f, 0)));
    EXPECT_THAT(bounds.extents, Near(Vec3(web.lineRenderer->endWidth / 2, 1.15f, 0.5f)));
}

TEST_P(WebShot, AFlyingWebWavesFiveTimesAsWideAndTheSameInEveryFrame) {
    Load({});
    WebRendererMono& web = *Player().lastLeftWebRenderer;
    web.UpdateLine(Vec3(0), Axis::Up);
    // The second call moves the phase on by one more frame, hence the 2 * frameTime in the sine
    // below. Half a unit of web is drawn with three points, and the middle one alone leaves the
    // line.
    web.UpdateLine(Vec3(0), Axis::Up * 0.5f);
    const float wave = 5 * 0.5f / 60 * 0.5f * std::sin(0.5f + 0.5f * (2 * frameTime / 0.25f + 5) * Pi);
    EXPECT_THAT(web.lineRenderer->positions,
                ElementsAre(Near(Vec3(0)), Near(Vec3(wave, 0.25f, 0), 1e-6f), Near(Vec3(0, 0.5f, 0))));
}

TEST_P(WebShot, AWebForALeverTrailsItsTipOrLeavesTheHandAsAShortPiece) {
    Load({Place("gate", "Gate", 10, 20), Lever(3, 13, "Gate")});
    // A web for a lever flies for half a second in both modes, so one wait serves both.
    Play("tap Lever \n wait 0.45");
    const auto& line = FindComponents<WebRendererMono>().back()->lineRenderer->positions;
    const Vec3 hand = Player().rightHand->Position();
    // The web has flown for 0.3 of its 0.5 seconds.
    const Vec3 head = Lerp(hand, PositionOf("Lever"), 0.6f);
    const Vec3 forward = Normalized(head - hand);
    EXPECT_THAT(line.front(), Near(GetParam() ? hand : head - forward * 1.5f, 0.4f));
    // The grappling line stops one unit short of the head, where the tip takes over. The classic
    // web is a piece 1.5 long whose front end is the head itself.
    EXPECT_THAT(line.back(), Near(GetParam() ? head - forward : head, 0.4f));
    EXPECT_NEAR(Distance(line.back(), GetParam() ? Player().rightHandPlumber->Position() : line.front()),
                GetParam() ? 1 : 1.5f, 0.001f);
}

TEST_P(WebShot, APlayerIsDampedOnlyWhileAWebHolds) {
    Load({Platform("A", 2, 9), Platform("B", -2, 9)});
    const auto drags = [] {
        return std::pair(Player().connectedJoint->Drag(), Player().connectedJoint->AngularDrag());
    };
    Tap("A");
    // The left hand still holds its starting platform while the web to A is in flight.
    EXPECT_EQ(drags(), std::pair(5.0f, 10.0f));
    Tap("B");
    // Now the left hand has let go as well and neither web has landed, so the player falls
    // undamped.
    EXPECT_EQ(drags(), std::pair(0.0f, 0.05f));
    Wait(0.7f);
    EXPECT_EQ(drags(), std::pair(5.0f, 10.0f));
}

TEST_P(WebShot, QuickShotsAtLeversAndEnemiesAllTakeEffectAndLeaveNothingBehind) {
    const char* const gates[] = {"Gate", "Other Gate"};
    std::string targets[] = {"Lever", "Other Lever", "Guard", "Other Guard", "A", "B"};
    // The fixed seed gives the same targets and pauses in each run, so a failing round can be
    // repeated.
    Random random(2);
    for (int round = 0; round < 30; ++round) {
        Load({Place("gate", gates[0], 10, 20), Lever(4, 7, gates[0]), Place("gate", gates[1], 10, 30),
              Lever(-4, 7, gates[1], "Other Lever"), Place("enemy", "Guard", 3, 10),
              Place("enemy", "Other Guard", -3, 10), Platform("A", 1, 6), Platform("B", -1, 6)});
        // Kept from before the shots, since the checks below look at the same two guards whatever
        // has happened to them.
        const Entity guards[] = {EntityNamed("Guard"), EntityNamed("Other Guard")};
        // Shuffles the targets by swapping each with a random one. They are not put back in order
        // between rounds, so each round starts from the order of the last.
        for (std::string& target : targets)
            std::swap(target, targets[random.Range(0, 6)]);
        for (const std::string& target : targets) {
            // Between 0 and 29 frames pass before the next tap, often too few for the web to land,
            // so shots overlap with turns and flights of others.
            Tap(target);
            Step(random.Range(0, 30));
        }
        Wait(2);

        SCOPED_TRACE(round);
        // Compares the two ends of each effect: a pulled lever with its open gate, and a hit guard
        // with a head that is left to the physics. One without the other would mean that a shot
        // was lost halfway.
        EXPECT_EQ(EntityNamed(gates[0]).GetComponent<JointPlatformComp>().isOpen,
                  EntityNamed("Lever").GetComponent<WebButtonComp>().activated);
        EXPECT_EQ(EntityNamed(gates[1]).GetComponent<JointPlatformComp>().isOpen,
                  EntityNamed("Other Lever").GetComponent<WebButtonComp>().activated);
        for (const Entity guard : guards) {
            const EnemyComp& enemy = guard.GetComponent<EnemyComp>();
            EXPECT_NE(enemy.headRb->IsKinematic(), enemy.isHit);
        }
        EXPECT_EQ(Sprung(), Held());
        EXPECT_EQ(WebCount(), Held().size());
        EXPECT_FALSE(FindObject("Connected Hand Rb"));
        for (const bool isLeft : {true, false}) {
            const HandGoal* goal = FindHandGoal(EntityNamed("Player"), isLeft);
            const Ref<WebRendererMono> web = Player().LastWeb(isLeft);
            // A hand with no goal and no web agrees too, as both sides are then null.
            EXPECT_TRUE((goal ? goal->destTransform : nullptr) == (web ? web->connectedPlatform : nullptr))
                << "a hand reaches for what it holds";
        }
    }
}

TEST_P(WebShot, AWebThatItsHandLetsGoOfInFlightNeverLands) {
    // The third tap is the right hand's again, and takes away its web to A while that is still on its way: in the
    // first case just as the second tap's turn ends early and so lands the flights that are pending.
    for (const char* taps : {"tap A \n tap B \n tap C", "tap A \n wait 0.2 \n tap B \n wait 0.2 \n tap C"}) {
        SCOPED_TRACE(taps);
        Load({Platform("A", 3, 6), Platform("B", -3, 6), Platform("C", 0, 7)});
        Play(taps);
        Wait(1);
        // A and C were shot by the right hand and B by the left, so C has replaced A and both
        // hands hold something.
        EXPECT_THAT(Sprung(), ElementsAre("B", "C"));
        EXPECT_EQ(Sprung(), Held());
        EXPECT_EQ(WebCount(), 2);
    }
}

TEST_P(WebShot, OnceTheLevelIsOverAShotInFlightStandsStillAndNeverLands) {
    Load({Platform("A", 3, 9), Platform("B", -3, 9)});
    // 0.2 seconds of turning and about 0.1 of flight, so the web has left the hand and is far from
    // landing.
    Play("tap A \n wait 0.3");
    KorvanGame::PrototypeUtils::LevelFailed(FindComponent<LevelController>()->GameWorld(), 5);
    Step();
    // A copy and not a reference, or the line would later be compared with itself.
    const auto line = FindComponents<WebRendererMono>().back()->lineRenderer->positions;
    Tap("B");
    Wait(1);
    EXPECT_EQ(FindComponents<WebRendererMono>().back()->lineRenderer->positions, line);
    // The web that still holds and the one that stopped in the air. The tap on B has added none.
    EXPECT_EQ(WebCount(), 2);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left"));
    EXPECT_EQ(Player().connectedJoint->Drag(), 5) << "the web that still holds damps the player";
}

TEST_P(WebShot, AfterAnyTapsTheSpringsAreThoseOfTheLandedWebs) {
    Load({Platform("A", 3, 5.5f), Platform("B", -3, 6), Platform("C", 0, 7), Platform("D", 0, 3)});
    const char* const names[] = {"A", "B", "C", "D", "Start Left", "Start Right"};
    Random random(1);
    for (int tap = 0; tap < 300; ++tap) {
        Tap(names[random.Range(0, 6)]);
        // Most pauses are 15 frames at most, so the next tap interrupts a turn or a flight, while
        // every eighth may be up to 59 and lets webs land. Counting down to 0 inclusive checks at
        // least one frame after each tap.
        for (int frames = random.Range(0, tap % 8 == 0 ? 60 : 16); frames >= 0; --frames) {
            ASSERT_EQ(Sprung(), Held()) << "after tap " << tap;
            Step();
        }
    }
    Wait(1);
    // With no more taps, a second is enough for the last shots to land, and each hand ends up with
    // one platform.
    EXPECT_EQ(Sprung().size(), 2);
    EXPECT_EQ(WebCount(), 2);
}

TEST_P(WebShot, AClosedGateRefusesAShotUntilItsLeverIsPulled) {
    Load({Place("gate", "Gate", -2, 9), Lever(4, 7, "Gate"), Platform("Beyond", -1, 12)});
    Tap("Beyond");
    Wait(1);
    // The refused shot costs nothing: both hands keep the platforms they had.
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right"));

    Tap("Lever");
    Wait(0.6f);
    EXPECT_FALSE(EntityNamed("Gate").GetComponent<JointPlatformComp>().isOpen);
    // 0.6 + 0.15 seconds is just past the 0.2 of the turn and the 0.5 of the flight, so the gate
    // opens on the hit and not on the tap.
    Wait(0.15f);
    EXPECT_TRUE(EntityNamed("Gate").GetComponent<JointPlatformComp>().isOpen);
    EXPECT_TRUE(
        AnimationConstants::lever_handle_IsPlaying_LeverDown_0(Find("Lever").GetComponentInChildren<Animator>()));

    // Only a grappling web has a tip, which must come back before the next shot.
    Tap("Start Right");
    // The classic web is shot at once. With a grappling web the tap is refused while the tip is
    // away, and is not made up for later, as the missing goal shows after three more seconds.
    EXPECT_EQ(static_cast<bool>(Player().lastRightWebRenderer), !GetParam());
    Wait(3);
    EXPECT_EQ(FindHandGoal(EntityNamed("Player"), false) != nullptr, !GetParam());
    EXPECT_EQ(Player().rightHandPlumber->Parent(), Player().rightHand);
    const Transform& gate = EntityNamed("Gate").GetComponent<JointPlatformComp>().gateObject->GetTransform();
    // The gate has swung by a quarter turn, so its right side points down.
    EXPECT_THAT(gate.Right(), Near(Axis::Down, 0.1f));

    Tap("Lever");
    EXPECT_EQ(WebCount(), Sprung().size()) << "a lever is pulled only once";
    Tap("Beyond");
    Wait(1);
    EXPECT_EQ(Sprung().count("Beyond"), 1);
}

TEST_P(WebShot, AClosedGateRefusesAShotBehindAnOpenOneAndFromWithinItsBar) {
    // The open gate's bar still stands, as it does until its hinge swings it away.
    Load({Place("gate", "Open", -2, 6), Place("gate", "Closed", -2, 7.5f), Platform("Beyond", 0, 10)});
    // Set by hand and not by a lever, so nothing moves the bar out of the way. The shot has to
    // look past this gate and still find the closed one behind it.
    EntityNamed("Open").GetComponent<JointPlatformComp>().isOpen = true;
    Tap("Beyond");
    Wait(1);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right")) << "behind an open gate";

    // The player's middle starts within the bar.
    Load({Place("gate", "Closed", -2, 3.5f), Platform("Beyond", 0, 9)});
    const Bounds bar = Find("Closed").GetComponentInChildren<BoxCollider>()->WorldBounds();
    // The closest point of a box to a point inside it is that point itself, so this makes sure
    // that the player really starts within the bar.
    ASSERT_EQ(bar.ClosestPoint(PositionOf("Player")), PositionOf("Player"));
    Tap("Beyond");
    Wait(1);
    EXPECT_THAT(Sprung(), ElementsAre("Start Left", "Start Right")) << "from within the bar";
}

TEST_P(WebShot, OnlyAClosedGateStopsAShotAndSteelThatNoGateOwnsDoesNot) {
    // Across the line from the player to the platform: a girder, a ledge, and a bar on the gates' layer that belongs
    // to no gate.
    const std::string steel[] = {
        Place("beam", "Steel", 0, 6.5f),
        Place("ledge", "Steel", 0, 6.5f),
        R"({"name": "Steel", "layer": "JointPlatform", "position": [0, 6.5, 0],
            "components": {"BoxCollider": {"size": [4, 0.6, 1]}}})",
    };
    // The lever at (0.9, 9.5) lies behind the steel as well, so each kind of steel is tried with a
    // shot at a platform and one at a lever.
    for (const std::string& across : steel) {
        SCOPED_TRACE(across);
        Load({across, Platform("Beyond", 0, 9), Place("gate", "Gate", 10, 20), Lever(0.9f, 9.5f, "Gate")});
        Tap("Beyond");
        Wait(1);
        EXPECT_THAT(Sprung(), ElementsAre("Beyond", "Start Left"));
        EXPECT_THAT(Held(), ElementsAre("Beyond", "Start Left"));
        Tap("Lever");
        Wait(1);
        EXPECT_TRUE(EntityNamed("Gate").GetComponent<JointPlatformComp>().isOpen);
    }
}

TEST_P(WebShot, AWebThatSteelComesBetweenItsHandAndItsPlatformStillLandsAndHolds) {
    // In flight, or once it holds, as if a swing had carried the hand behind a girder.
    for (const float seconds : {0.4f, 1.5f}) {
        SCOPED_TRACE(seconds);
        Load({Place("beam", "Steel", 10, 6.5f), Platform("Beyond", 0, 9)});
        Tap("Beyond");
        Wait(seconds);
        // The beam waited far to the side at x = 10, so the way was free at the tap. Now it stands
        // halfway between the hand and the platform.
        Find("Steel").GetTransform().SetPosition((Player().rightHand->Position() + PositionOf("Beyond")) / 2.0f);
        Wait(2);
        EXPECT_THAT(Sprung(), ElementsAre("Beyond", "Start Left"));
        EXPECT_THAT(Held(), ElementsAre("Beyond", "Start Left"));
        EXPECT_EQ(Player().lastRightWebRenderer->connectedPlatform.Get(), &Find("Beyond").GetTransform());
        EXPECT_NE(FindHandGoal(EntityNamed("Player"), false), nullptr);
    }
}

TEST_P(WebShot, ATipStaysOnItsPlatformWhenAnEarlierShotOfItsHandEndsLate) {
    Load({Place("gate", "Gate", 2, 14), Lever(4, 7, "Gate"), Platform("A", 0, 10)});
    // The web to the lever is still in flight at the second tap, and the same hand shoots at A.
    // When the first shot ends, it must not fetch the tip back from the platform it now sits on.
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
    // Until the hit the guard's head is moved by his animation. Afterwards the physics has it, on
    // the layer of ragdolls.
    EXPECT_TRUE(head->IsKinematic());
    Wait(0.25f);
    EXPECT_FALSE(head->IsKinematic());
    EXPECT_EQ(head->GetSceneObject().Layer(), PhysicsLayers::RagdollLayer());

    Wait(3);
    ASSERT_TRUE(guard.IsAlive()) << "he lies on the floor, in view";
    EXPECT_LT(head->Position().y, 1);
    EXPECT_LT(head->Position().x, 3) << "he was tugged toward the player";
    // One hand let go for the shot, and its web is used up by the hit, so the other hand's web is
    // the one left.
    EXPECT_EQ(WebCount(), 1);
    EXPECT_FALSE(FindObject("Connected Hand Rb"));
    EXPECT_FALSE(State().IsLevelOver());

    // The two shots carry the player up toward platforms at 14 and 15, which leaves the guard on
    // the floor out of view.
    Play("tap A \n wait 1.5 \n tap B \n wait 2");
    EXPECT_FALSE(guard.IsAlive());
}

TEST_P(WebShot, AGuardPulledDownPastThePlayerFallsBehindHim) {
    // He stands over the hanging player, so that the tug at his head brings him down across him.
    Load({Place("ledge", "Ledge", 1, 9), Place("enemy", "Guard", 1, 9)});
    DownedGuards guards;
    Tap("Guard");
    for (int frame = 0; frame * frameTime < 3; ++frame) {
        Step();
        guards.Watch();
    }
    // Without a frame in which he passes the player, the depth below would say nothing.
    EXPECT_GT(guards.passingFrames, 0) << "he did not cross the player";
    EXPECT_GT(guards.leastDepth, 0) << guards.worst;
}

// A template never wakes: shooting a lever bound to one would fail, and the failure would stop the level.
TEST(LevelContent, WhatALeverOrAnotherObjectWouldFailOnInPlayIsRefusedAtLoad) {
    // Pairs an object with the message it must cause, which names the place in the scene down to
    // the field. The first three give a template where an object of the level is needed, the
    // fourth binds a lever to an inactive gate, and the last takes the animator away from a lever.
    const std::pair<std::string, std::string> cases[] = {
        {SmallLevel::Lever(4, 7, "templates/gate.json"),
         R"(objects["Lever"].components.WebButtonSerialized.actionSceneObjectEntities[0]: templates/gate.json is a )"
         "template"},
        {SmallLevel::Place("gate", "Gate", 10, 20,
                           R"(, "components": {"JointPlatformSerialized": {"gateObject": "templates/gate.json"}})"),
         R"(objects["Gate"].components.JointPlatformSerialized.gateObject: templates/gate.json is a template)"},
        {SmallLevel::Place("enemy", "Guard", 3, 10,
                           R"(, "components": {"EnemySerialized": {"leftTriggerObject": "templates/enemy.json"}})"),
         R"(objects["Guard"].components.EnemySerialized.leftTriggerObject: templates/enemy.json is a template)"},
        {SmallLevel::Lever(4, 7, "Gate") + ", " + SmallLevel::Place("gate", "Gate", 10, 20, R"(, "active": false)"),
         R"(objects["Lever"].components.WebButtonSerialized: "Gate" is inactive, and never opens)"},
        {SmallLevel::Place("lever", "Lever", 4, 7,
                           R"(, "components": {"AnimatorSerialized": {"add": false}, "WebButtonSerialized": {}})"),
         R"(objects["Lever"].components.WebButtonSerialized: a lever needs an AnimatorSerialized)"},
    };
    GameRun run;
    for (const auto& [object, message] : cases) {
        EXPECT_FALSE(run.LoadObjects(R"({"template": "templates/level.json"}, )" + object));
        // Exactly one error for each, so a fault must not bring further messages after it.
        EXPECT_THAT(run.TakeErrors(),
                    ElementsAre(testing::AllOf(testing::HasSubstr("scene.json: "), testing::HasSubstr(message))));
    }
}
