/*
 * Checks the inverse kinematics pass of a humanoid Animator: hands reaching for goals, the elbow's
 * side, the turn of head and spine, and the room kept beside the body. A listener on the doll
 * hands goals and weights to the Animator during its IK callback, and each Reach steps the engine
 * before the bones are measured. The only state has no tracks, so the authored pose is what the
 * pass starts from.
 */
#include "host/animation/Animator.h"
#include "host/content/Content.h"
#include "host/scene/Behaviour.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;

namespace {

struct Reacher : Behaviour, IKPassListener {
    Vec3 goal;
    float handWeight = 0;
    float lookWeight = 0;

    // The goals are given anew in each callback. The second look weight is the spine's share of
    // the turn: 0.25 lets it take a quarter of what the head takes.
    void OnAnimatorIK(int) override {
        Animator& animator = *GetSceneObject().GetComponent<Animator>();
        animator.SetIKPosition(IKGoal::RightHand, goal);
        animator.SetIKPositionWeight(IKGoal::RightHand, handWeight);
        animator.SetLookAtPosition(goal);
        animator.SetLookAtWeight(lookWeight, 0.25f);
    }
};

/// The right shoulder is at (1, 0, 0); the arm, 3 and 4 long, lies along x.
struct HumanoidTest : testing::Test, TestRun {
    explicit HumanoidTest(float handRoom = 0) {
        LoadObjects(R"({"name": "Doll", "components": {"Animator": {"controller": {"ikPass": true, "ikHandRoom": )" +
                    std::to_string(handRoom) + R"(, "states": {"A": {}}}}},
            "children": [{"name": "Spine", "children": [{"name": "Head"},
                {"name": "LeftUpperArm", "children": [{"name": "LeftLowerArm", "children": [{"name": "LeftHand"}]}]},
                {"name": "RightUpperArm", "position": [1, 0, 0], "children": [
                    {"name": "RightLowerArm", "position": [3, 0, 0], "children": [
                        {"name": "RightHand", "position": [4, 0, 0]}]}]}]}]})");
        reacher = Find("Doll").AddComponent<Reacher>();
    }

    // Three frames rather than one, so that a result which builds on the previous frame's bones
    // would drift away from the expected value.
    void Reach(Vec3 goal, float handWeight, float lookWeight = 0) {
        reacher->goal = goal;
        reacher->handWeight = handWeight;
        reacher->lookWeight = lookWeight;
        Step(3);
    }

    static Ref<Transform> Bone(HumanBone bone) { return Find("Doll").GetComponent<Animator>()->GetBoneTransform(bone); }
    static Vec3 Hand() { return Bone(HumanBone::RightHand)->Position(); }

    Ref<Reacher> reacher;
};

/// Holds a hand that reaches down at least 2 beside the spine.
struct HandRoomTest : HumanoidTest {
    HandRoomTest() : HumanoidTest(2) {}
};

} // namespace

TEST_F(HumanoidTest, AHandReachesAGoalWithinReachAndPointsAtOneBeyond) {
    // These goals lie 3 to 5 from the resting shoulder, between the folded arm's 4 - 3 = 1 and its
    // longest reach of 7 * 0.92 = 6.44. The full look weight turns the spine, which carries the
    // shoulder, so the arm must be solved after the spine.
    for (const Vec3& goal : {Vec3(1, 5, 0), Vec3(-3, 0, 0), Vec3(3, -2, 1), Vec3(2, 1, -4)}) {
        Reach(goal, 1, 1);
        EXPECT_THAT(Hand(), Near(goal, 0.002f));
    }
    Reach({1, 100, 0}, 1);
    EXPECT_THAT(Hand(), Near(Vec3(1, 7 * 0.92f, 0), 0.002f)) << "stretched as far as it goes, the arm still gives";
    EXPECT_GT(std::abs(Bone(HumanBone::RightLowerArm)->Position().x - 1), 1);
    Reach({1, 0.1f, 0}, 1);
    EXPECT_THAT(Hand(), Near(Vec3(1, 1, 0), 0.002f)) << "folded as far as it goes";
}

TEST_F(HumanoidTest, TheElbowPointsOutwardAndDown) {
    // At distance 5 the elbow stands 2.4 off the line from shoulder to hand. Pointing straight
    // outward puts its x at 3.4; in the level reach below, pointing straight down puts its y at
    // -2.4.
    Reach({1, 5, 0}, 1);
    EXPECT_GT(Bone(HumanBone::RightLowerArm)->Position().x, 2.5f);
    Reach({6, 0, 0}, 1);
    EXPECT_LT(Bone(HumanBone::RightLowerArm)->Position().y, -1.5f);
}

TEST_F(HumanoidTest, WeightsBlendFromThePoseAndNeverAddUpOverFrames) {
    // The weight blends the arm's rotation, not the hand's position: a midpoint between the two
    // hand positions would lie at about 42.6 degrees instead of 45.
    Reach({1, 100, 0}, 0.5f);
    const Vec3 halfway = Hand() - Vec3(1, 0, 0);
    EXPECT_NEAR(std::atan2(halfway.y, halfway.x), Pi / 4, 0.01f) << "half of the way round";

    // The goal is 40 degrees off. Half weight gives the head 20, and the spine 40 * 0.5 * 0.25 =
    // 5. Both are world rotations, so the head's 20 already includes the spine's part.
    Reach(Euler({40, 0, 0}) * Axis::Back, 0, 0.5f);
    EXPECT_THAT(Bone(HumanBone::Head)->Rotation(), Near(Euler({20, 0, 0}), 0.1f));
    EXPECT_THAT(Bone(HumanBone::Spine)->Rotation(), Near(Euler({5, 0, 0}), 0.1f));
    // This goal is almost straight overhead; half of its angle would be more than 40 degrees, but
    // the head stops at 25.
    Reach({0, 5, 0.75f}, 0, 0.5f);
    EXPECT_THAT(Bone(HumanBone::Head)->Rotation(), Near(Euler({25, 0, 0}), 0.1f)) << "the neck has a limit";

    Reach({1, 100, 0}, 0);
    EXPECT_THAT(Hand(), Near(Vec3(8, 0, 0)));
    EXPECT_FALSE(Bone(HumanBone::Hips));
}

TEST_F(HandRoomTest, AHandThatReachesDownIsHeldBesideTheBody) {
    // The room shrinks with the slope of the reach. From the shoulder the goal is (-1, -5), so the
    // downward share is 5 / sqrt(26) and the room 2 * 0.98 = 1.96. A level reach has a share of 0
    // and keeps its goal.
    Reach({0, -5, 0}, 1);
    EXPECT_THAT(Hand(), Near(Vec3(2 * 5 / std::sqrt(26.0f), -5, 0), 0.01f)) << "out on its own side, as far down";
    Reach({1.5f, -5, 0}, 1);
    EXPECT_NEAR(Hand().x, 1.99f, 0.01f) << "out to the room that its slope leaves, also from a goal already aside";
    Reach({-4, -3, 0}, 1);
    EXPECT_THAT(Hand(), Near(Vec3(-4, -3, 0), 0.002f)) << "a goal well across the body is reached in front of it";
    Reach({-0.4f, -5, 0}, 1);
    EXPECT_GT(Hand().x, 1) << "one just across it is still held out on the hand's side";
    Reach({6, 0, 0}, 1);
    EXPECT_THAT(Hand(), Near(Vec3(6, 0, 0), 0.002f)) << "a level reach is left be";
}
