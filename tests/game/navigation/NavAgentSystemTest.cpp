/*
 * Sends a walker with a capsule body through a level with a floor and one wall, and checks its
 * path, its turning and its stopping place. Each test runs with both parameter values, so a
 * kinematic body must meet the same numbers. The fixture sets a target behind the wall, and a test
 * may change it before the first step.
 */
#include "game/navigation/NavAgentSystem.h"

#include "game/GameComponents.h"
#include "support/TestLevel.h"

using namespace Host;
using namespace KorvanGame;

namespace {

/// The parameter is the rigid body's fields.
struct NavAgentSystemTest : TestLevel, testing::WithParamInterface<const char*> {
    NavAgentSystemTest() : TestLevel(RegisterGameComponents) {
        LoadLevel<Systems::NavAgentSystem>(R"(
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
            {"name": "Wall", "position": [-1, 1.5, 0], "components": {"BoxCollider": {"size": [8, 3, 1]}}},
            {"name": "Walker", "position": [0, 1, 5], "components": {
                "CapsuleCollider": {}, "NavAgent": {}, "SceneObjectEntity": {}, "RigidBodySerialized": {},
                "NavAgentSerialized": {"agent": ".", "active": true, "turningSpeed": 500},
                "RigidBody": {)" + std::string(GetParam()) +
                                           "}}}");
        Nav().targetPos = {0, 1, -5};
    }

    static NavAgentComp& Nav() { return EntityOf("Walker").GetComponent<NavAgentComp>(); }
    static RigidBody& Body() { return *Find("Walker").GetComponent<RigidBody>(); }
};

INSTANTIATE_TEST_SUITE_P(, NavAgentSystemTest, testing::Values("", "\"isKinematic\": true"),
                         [](const auto& info) { return *info.param ? "Kinematic" : "Dynamic"; });

} // namespace

TEST_P(NavAgentSystemTest, TheBodyWalksRoundAWallToItsTarget) {
    // The wall spans x from -5 to 3, and the walker starts at x = 0. The right end is 3 away and
    // the left one 5, so the short way passes on the right, half a unit clear of the end at x =
    // 3.5.
    const Collider& wall = *Find("Wall").GetComponent<Collider>();
    float clearance = 10;
    float rightmost = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Step();
        clearance = std::min(clearance, Distance(Body().Position(), wall.ClosestPointOnBounds(Body().Position())));
        rightmost = std::max(rightmost, Body().Position().x);
    }
    EXPECT_GT(clearance, 0.35f);
    EXPECT_NEAR(rightmost, 3.5f, 0.3f) << "round the nearer end";
    EXPECT_THAT(Body().Position(), Near(Vec3(0, 1, -5), 0.1f));
}

TEST_P(NavAgentSystemTest, ItTurnsAtAFixedRateAndKeepsItsStoppingDistance) {
    Nav().targetPos = {0, 1, 2};
    Nav().stoppingDistance = 2;
    Wait(1);
    // The target lies straight behind, a turn of 180 degrees. A turningSpeed of 500 gives about
    // 100 degrees in the first second, so the turn is complete within the next one.
    EXPECT_NEAR(Angle(Body().Rotation(), NoRotation), 100, 3);
    Wait(1);
    EXPECT_THAT(Body().Rotation() * Axis::Forward, Near(Axis::Back, 0.02f));
    // The stopping distance of 2 before the target at z = 2 leaves the body at z = 4.
    EXPECT_THAT(Body().Position(), Near(Vec3(0, 1, 4), 0.05f));
}

TEST_P(NavAgentSystemTest, AnInactiveAgentOnlyFollowsItsBody) {
    Nav().active = false;
    // Gives the agent somewhere to go, so that standing still below shows that the system does not
    // move the body while the agent is inactive.
    Nav().agent->SetDestination(Nav().targetPos);
    TransformOf("Walker").SetPosition({3, 1, 5});
    Wait(1);
    EXPECT_THAT(Body().Position(), Near(Vec3(3, 1, 5), 0.05f));
    EXPECT_THAT(Body().Rotation(), Near(NoRotation, 1));
    EXPECT_EQ(Nav().agent->NextPosition(), Body().Position());
}
