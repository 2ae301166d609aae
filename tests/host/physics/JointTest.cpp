/*
 * Hangs, swings and chains bodies on joints, then compares where they come to rest with sums from
 * statics. Scenes come from JSON, mostly with kinematic bodies as fixed points, and many joints
 * are added in code through `AddWeb`, which needs an object called "Player" in the scene. Most
 * tests wait until damping has used up the motion before they measure. Others look for what must
 * hold after a single step, or before one.
 */
#include "host/physics/PhysicsFixture.h"

using namespace Host;

namespace {

struct JointTest : PhysicsFixture {
    // The joint sits on the platform and pulls at Player. Without automatic configuration the
    // connected anchor stays at Player's own origin, so the spring draws that origin to the
    // platform instead of keeping the distance at which the two were loaded.
    static SpringJoint& AddWeb(std::string_view platform) {
        auto& web = Find(platform).AddComponent<SpringJoint>();
        web.SetConnectedBody(BodyOf("Player"));
        web.autoConfigureConnectedAnchor = false;
        web.axis = Vec3();
        return web;
    }

    // Player starts five below the platforms and tilted by 70 degrees. Its centre of mass lies 0.6
    // under the origin by which it hangs, so its weight turns it upright.
    const std::string hanging = R"(
        {"name": "Left", "position": [-2, 5, 0], "components": {"RigidBody": {"isKinematic": true}}},
        {"name": "Right", "position": [2, 5, 0], "components": {"RigidBody": {"isKinematic": true}}},
        {"name": "Player", "rotation": [0, 0, 70], "components": {"CapsuleCollider": {},
         "RigidBody": {"drag": 5, "angularDrag": 10, "centerOfMass": [0, -0.6, 0]}}})";
};

} // namespace

TEST_F(JointTest, AMassRestsUprightAndItsWeightOverTheStrengthBelowItsSprings) {
    ASSERT_TRUE(LoadObjects(hanging));
    AddWeb("Left");
    SpringJoint& right = AddWeb("Right");
    Wait(8);
    // The sideways pulls of the two springs cancel out halfway between them. Each has a strength
    // of 10, so a mass of 1 sinks by 9.81 / 20 = 0.49.
    EXPECT_THAT(TransformOf("Player").Position(), Near(Vec3(0, 5 - 9.81f / 20, 0), 0.003f));
    EXPECT_THAT(TransformOf("Player").Rotation(), Near(NoRotation, 1));

    // One spring is left, so the sag doubles to 0.98 right under Left, whose new scale must not
    // shift the anchor.
    Destroy(right);
    TransformOf("Left").SetLocalScale({1.5f, 1.5f, 1});
    Wait(10);
    EXPECT_THAT(TransformOf("Player").Position(), Near(Vec3(-2, 5 - 9.81f / 10, 0), 0.005f));

    // Within `maxDistance` the spring does not pull, and beyond it this one hardly gives: Player
    // hangs 3 below Left, at 5 - 3 = 2.
    On<SpringJoint>("Left").spring = 100000;
    On<SpringJoint>("Left").maxDistance = 3;
    Wait(5);
    EXPECT_THAT(TransformOf("Player").Position(), Near(Vec3(-2, 2, 0), 0.02f));
}

TEST_F(JointTest, AJointOutlivesNeitherOfItsBodies) {
    ASSERT_TRUE(LoadObjects(hanging));
    const Ref<Joint> left = AddWeb("Left"), right = AddWeb("Right");
    Wait(0.1f);
    Destroy(BodyOf("Left"));
    Wait(0.1f);
    EXPECT_FALSE(left);
    EXPECT_TRUE(right);
    Destroy(Find("Player"));
    Wait(0.1f);
    EXPECT_FALSE(right);
}

// The joint has to leave the list of its former body at once, since no step runs between the
// change and the two removals.
TEST_F(JointTest, AJointGoesWithTheBodyThatItWasGivenLastAlsoBeforeAStep) {
    ASSERT_TRUE(LoadObjects(hanging));
    const Ref<Joint> web = AddWeb("Left");
    Wait(0.1f);
    web->SetConnectedBody(BodyOf("Right"));
    DestroyImmediate(BodyOf("Player"));
    EXPECT_TRUE(web);
    DestroyImmediate(BodyOf("Right"));
    EXPECT_FALSE(web);
}

TEST_F(JointTest, AGateFallsToItsLimitBouncesAndStaysAlsoWhenMirrored) {
    for (const Quat& closed : {NoRotation, AngleAxis(180, Axis::Up)}) {
        ASSERT_TRUE(LoadObjects(R"({"name": "Gate", "position": [1, 8, 0], "scale": [3, 0.3, 1],
                                    "components": {"BoxCollider": {}}})"));
        Transform& gate = TransformOf("Gate");
        gate.SetRotation(closed);
        Wait(0.5f);
        // Half a box to the side in the gate's own space, which its scale of 3 makes 1.5: the
        // pivot is at x = -0.5 for the first gate and at 2.5 for the one turned round.
        const Vec3 anchor(-0.5f, 0, 0), pivotPoint = gate.TransformPoint(anchor);
        auto& pivot = CreateObject("Pivot").AddComponent<RigidBody>();
        pivot.GetTransform().SetPosition(pivotPoint);
        pivot.SetKinematic(true);
        auto& hinge = Find("Gate").AddComponent<HingeJoint>();
        hinge.SetConnectedBody(pivot);
        hinge.autoConfigureConnectedAnchor = false;
        hinge.anchor = anchor;
        hinge.axis = Axis::Forward;
        hinge.useLimits = true;
        hinge.limits = {.min = -90, .max = 0, .bounciness = 0.2f};

        float farthest = 0, rebound = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            const float angle = Angle(closed, gate.Rotation());
            farthest = std::max(farthest, angle);
            // While the gate falls, its angle is the farthest so far and this adds 0. After a
            // bounce from 90 back to 80 it gives 10.
            rebound = std::max(rebound, farthest - angle);
            ASSERT_THAT(gate.TransformPoint(anchor), Near(pivotPoint, 0.02f));
        }
        EXPECT_LT(farthest, 90.5f);
        EXPECT_GT(rebound, 5);
        // The turn is applied in the gate's own axes, hence the same -90 for both, and either way
        // the centre ends 1.5 under the pivot.
        EXPECT_THAT(gate.Rotation(), Near(closed * AngleAxis(-90, Axis::Forward), 0.5f));
        EXPECT_THAT(gate.Position(), Near(pivotPoint + Vec3(0, -1.5f, 0), 0.02f));
    }
}

TEST_F(JointTest, JointedBodiesCollideOnlyWhenAskedTo) {
    for (const bool collide : {false, true}) {
        ASSERT_TRUE(LoadObjects(R"(
            {"name": "Left", "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}},
            {"name": "Player", "position": [0, 2, 0], "components": {"RigidBody": {"drag": 5}, "BoxCollider": {}}})"));
        AddWeb("Left").enableCollision = collide;
        Wait(4);
        // Boxes of 1 across rest on each other with their centres 1 apart. If they pass through
        // each other, Player hangs from the spring at -9.81 / 10.
        EXPECT_NEAR(TransformOf("Player").Position().y, collide ? 1 : -0.981f, 0.01f);
    }
}

TEST_F(JointTest, AChainListedFromItsFreeEndGoesAlongAtOnceWhenItsPinIsPutElsewhere) {
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "Link 0", "position": [0, -3, 0], "components": {"RigidBody": {},
         "HingeJoint": {"connectedBody": "Link 1"}}},
        {"name": "Link 1", "position": [0, -2, 0], "components": {"RigidBody": {},
         "HingeJoint": {"connectedBody": "Link 2"}}},
        {"name": "Link 2", "position": [0, -1, 0], "components": {"RigidBody": {},
         "FixedJoint": {"connectedBody": "Anchor"}}},
        {"name": "Anchor", "components": {"RigidBody": {"isKinematic": true}}})"));
    Wait(0.5f);
    const Vec3 elsewhere(20, 30, 0);
    TransformOf("Anchor").SetPosition(elsewhere);
    Step();
    // Link 0 was 3 away from the anchor and may be little more after one step. Left behind, it
    // would be over 38 away.
    for (const char* link : {"Link 0", "Link 1", "Link 2"})
        EXPECT_LT(Distance(TransformOf(link).Position(), elsewhere), 3.5f) << link;
}

TEST_F(JointTest, AJointThatHoldsNoAnchorsOnlyTurnsItsBodyBackToItsRest) {
    ASSERT_TRUE(LoadObjects(R"({"name": "Player", "position": [0, 10, 0], "components": {"CapsuleCollider": {},
        "RigidBody": {"freezeRotation": "xy"}, "ConfigurableJoint": {"holdAnchors": false,
            "angularYZDrive": {"positionSpring": 100, "positionDamper": 10, "maximumForce": 20}}}})"));
    Transform& player = TransformOf("Player");
    player.SetRotation(AngleAxis(180, Axis::Forward));
    Wait(0.5f);
    EXPECT_GT(player.Up().y, 0.95f);
    // Fallen for half a second without a hold: 10 - 1.23 = 8.77.
    EXPECT_NEAR(player.Position().y, 10 - 9.81f / 2 * 0.5f * 0.5f, 0.1f) << "it falls freely";
}
