/*
 * Plays small scenes built from the shipped templates and checks how the player, the web tips and
 * the enemies stand, swing and fall. A test loads its objects through the fixture, taps some of
 * them by name, lets game time run, then reads bones, positions or components. The checks hold
 * only at the moments that the waits pick, so a change in the speed of a shot or of a fall can
 * call for other waits.
 */
#include "bridge/relays/TriggerMono.h"
#include "game/GameRun.h"
#include "game/components/EnemyComp.h"
#include "game/constants/AnimationConstants.h"
#include "game/flow/PrototypeUtils.h"
#include "game/mono/WebTipMono.h"
#include "host/animation/Animator.h"
#include "host/physics/Colliders.h"
#include "support/Near.h"

using namespace Host;

namespace {

struct CharactersTest : testing::Test, GameRun {
    void Load(const std::string& objects = "") {
        // `objects` is a list of JSON objects without brackets; the comma goes in only when there
        // are some, so that the list has no empty entry.
        ASSERT_TRUE(LoadObjects(R"({"template": "templates/level.json"}, {"template": "templates/scenery.json"})" +
                                (objects.empty() ? "" : "," + objects)));
        Wait(0.5f);
    }

    /// An enemy on his ledge, with an object named "Aim" at his head.
    static std::string Guard(const std::string& position, bool facesRight) {
        // `position` is spliced in as JSON text. The children sit relative to it, so "[3, 7, 0]"
        // puts "Aim" at a height of 8.5.
        return R"({"name": "Post", "position": )" + position + R"(, "children": [
            {"template": "templates/ledge.json"}, {"name": "Aim", "position": [0, 1.5, 0]},
            {"template": "templates/enemy.json",
             "components": {"EnemySerialized": {"isLeftOrRight": )" +
               (facesRight ? "true" : "false") + "}}}]}";
    }

    // The character must have the bone, since the result is dereferenced. The player's bones are
    // looked up under "Ragdoll", not "Player".
    static Transform& Bone(std::string_view character, HumanBone bone) { return *FindBone(Find(character), bone); }
};

} // namespace

TEST_F(CharactersTest, AfterASwingThePlayerComesToRestUprightWithTheArmsAlongTheWebs) {
    Load(R"({"template": "templates/platform.json", "name": "High", "position": [3, 9, 0]})");
    Tap("High");
    Wait(0.7f + 4);
    EXPECT_THAT(Find("Player").GetTransform().Rotation(), Near(NoRotation, 5));
    const Vec3 shoulder = Bone("Ragdoll", HumanBone::RightUpperArm).Position();
    // Both directions start at the shoulder, so only the angle between arm and web counts, not the
    // platform's distance.
    EXPECT_LT(Angle(Player().rightHand->Position() - shoulder, PositionOf("High") - shoulder), 20);
    EXPECT_LT(Angle(Bone("Ragdoll", HumanBone::Head).Forward(), Axis::Forward), 40) << "the face shows";
}

TEST_F(CharactersTest, APlayerWhoFallsOnTheHeadStandsUpAgain) {
    Load();
    // With the webs gone, no pull from above can right him.
    Player().DestroyAllJointAndLineRenderers();
    Find("Player").GetTransform().SetRotation(Euler({0, 0, 150}));
    Wait(4);
    EXPECT_THAT(Find("Player").GetTransform().Rotation(), Near(NoRotation, 10));
    // Upright alone would also pass in mid-air; the height must lie between 1.10 and 1.20.
    EXPECT_NEAR(PositionOf("Player").y, 1.15f, 0.05f);
}

TEST_F(CharactersTest, ATipNeverHangsInMidAirAndItsThreadShowsOnlyInFlight) {
    Load(R"({"template": "templates/platform.json", "name": "High", "position": [3, 9, 0]})");
    const auto& tip = *Find("RightTip").GetComponent<KorvanGame::Mono::WebTipMono>();
    // Reads both flags anew at each call, and as a pair, so that a failure prints the two
    // together.
    const auto dartAndThread = [&] { return std::pair(tip.dart->Enabled(), tip.thread->Enabled()); };
    EXPECT_EQ(dartAndThread(), std::pair(false, false));
    Tap("High");
    Wait(0.5f);
    EXPECT_EQ(dartAndThread(), std::pair(true, true));
    Wait(0.5f);
    EXPECT_EQ(dartAndThread(), std::pair(true, false));

    Tap("Start Right");
    Tap("Start Left");
    Wait(0.4f);
    // The tip must be in flight here, or the rest would prove nothing about a shot that is cut
    // short.
    ASSERT_EQ(dartAndThread(), std::pair(true, true));
    KorvanGame::PrototypeUtils::LevelFailed(FindComponent<KorvanGame::LevelController>()->GameWorld(), 1);
    Step();
    Player().DestroyAllJointAndLineRenderers();
    Step(2);
    EXPECT_EQ(dartAndThread(), std::pair(false, false));
}

TEST_F(CharactersTest, AnEnemyTumblesOffHisLedgeWhicheverWayHeIsPulledAndHisRootGoesWithHim) {
    for (const char* position : {"[3, 7, 0]", "[-2, 12, 0]", "[-3, 8, 0]", "[3.5, 12, 0]", "[0, 9, 0]"})
        for (const bool facesRight : {false, true}) {
            SCOPED_TRACE(position + std::string(facesRight ? " facing right" : " facing left"));
            Load(Guard(position, facesRight));
            Tap("Aim");
            Wait(0.7f + 1.2f);
            const Vec3 chest = Bone("Enemy", HumanBone::Spine).Position();
            // "Post" does not fall with him, so it still marks the ledge's height: from 7, his
            // chest must end below 6.
            EXPECT_LT(chest.y, PositionOf("Post").y - 1);
            EXPECT_THAT(PositionOf("Enemy"), Near(chest, 0.2f));
        }
}

TEST_F(CharactersTest, AnEnemyStandsAnimatedFacingHisSideAndStrikesToThatSide) {
    using namespace AnimationConstants;
    for (const bool facesRight : {false, true}) {
        SCOPED_TRACE(facesRight ? "facing right" : "facing left");
        Load(Guard("[3, 7, 0]", facesRight));
        const auto& enemy = EntityNamed("Enemy").GetComponent<KorvanGame::EnemyComp>();
        EXPECT_FALSE(enemy.isHit);
        EXPECT_TRUE(std::ranges::count(enemy.ragdollRbs, enemy.headRb));
        // Kinematic bodies ignore gravity and forces, so he does not slump before he is hit.
        EXPECT_TRUE(std::ranges::all_of(enemy.ragdollRbs, [](const auto& body) { return body->IsKinematic(); }));
        const Ref<Animator> animator = Find("Enemy").GetComponent<Animator>();
        EXPECT_EQ(characterEnemyAnimController_IsPlaying_Idle_R_0(animator), facesRight);
        EXPECT_EQ(characterEnemyAnimController_IsPlaying_Idle_L_0(animator), !facesRight);

        // Stands in for a real touch: the player's collider is listed as entered without moving
        // him to the guard.
        Find("Enemy").GetComponent<Bridge::TriggerMono>()->enteredColliders.push_back(
            Find("Player").GetComponent<Collider>());
        Step(3);
        EXPECT_EQ(characterEnemyAnimController_IsPlaying_Attack_R_0(animator), facesRight);
        EXPECT_EQ(characterEnemyAnimController_IsPlaying_Attack_L_0(animator), !facesRight);
        Wait(0.15f);
        EXPECT_EQ(Find("HitEffect").GetTransform().LocalScale(), Vec3(2)) << "a blow bursts wider than a saw";
    }
}

TEST_F(CharactersTest, PlatformsAboveAGirderPullThePlayerPastItAndAboveAFloorHoldHimBelowIt) {
    // A floor is a girder brought into the play plane on the gates' layer, which the player meets; owned by no gate,
    // it lets webs by.
    const std::string girder = R"({"template": "templates/beam.json", "position": [0, 7, 0]})";
    const std::string floor = R"({"template": "templates/beam.json", "layer": "JointPlatform", "position": [0, 7, 0],
                                  "overrides": {"Look": {"position": [0, 0, 0]}}})";
    for (const auto& [steel, passes] : {std::pair(girder, true), {floor, false}}) {
        SCOPED_TRACE(steel);
        Load(steel + R"(,
                {"template": "templates/platform.json", "name": "HighLeft", "position": [-1, 12, 0]},
                {"template": "templates/platform.json", "name": "HighRight", "position": [1, 12, 0]})");
        Tap("HighLeft");
        Wait(0.7f);
        Tap("HighRight");
        Wait(0.7f + 3);
        if (passes) {
            // Every limb, not only the body that the webs pull.
            const auto bodies = Find("Ragdoll").GetComponentsInChildren<RigidBody>();
            const auto lowest = std::ranges::min(
                bodies, {}, [](const Ref<RigidBody> body) { return body->GetTransform().Position().y; });
            // Girder and floor lie at 7, and each bound leaves 0.3 beyond it: the lowest limb
            // above 7.3, or the player below 6.7.
            EXPECT_GT(lowest->GetTransform().Position().y, 7.3f) << lowest->GetSceneObject().Name();
        } else {
            EXPECT_LT(PositionOf("Player").y, 7 - 0.3f);
        }
    }
}
