/*
 * Walks an agent through small scenes and compares the length of its way and the place where it
 * ends. Each scene is JSON for the solids, to which Walk adds the agent before it steps through
 * nine seconds. Walk returns only the length, so the tests read the final place from Position
 * afterwards, before the next Walk loads another scene.
 */
#include "host/navigation/NavAgent.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;

namespace {

// The top of the floor is at y = 0, and it reaches from -10 to 10 in x and z. There is no comma at
// the end, so whatever is appended must begin with one.
const std::string Floor =
    R"({"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})";

struct NavigationTest : testing::Test, TestRun {
    /// Sends an agent from (0, 0, -5) for a while, and returns how far it walked.
    float Walk(const std::string& solids, Vec3 destination, float stoppingDistance = 0) {
        LoadObjects(solids + R"(, {"name": "Agent", "position": [0, 0, -5],
                                   "components": {"NavAgent": {}, "CapsuleCollider": {"center": [0, 1, 0]}}})");
        NavAgent& agent = *Find("Agent").GetComponent<NavAgent>();
        agent.SetDestination(destination);
        agent.stoppingDistance = stoppingDistance;
        float walked = 0;
        // Counts seconds rather than frames, so a test may change frameTime: at 0.1 this is about
        // 90 steps.
        for (int frame = 0; frame < 9 / frameTime; ++frame) {
            const Vec3 before = Position();
            Step();
            // Summing the steps, not measuring from start to end, is what makes a detour show.
            walked += Distance(before, Position());
        }
        // The agent must have come to a halt by now, whether it arrived or could get no further.
        EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
        return walked;
    }

    static Vec3 Position() { return Find("Agent").GetTransform().Position(); }
};

} // namespace

// One run goes through all the scenes, so that a mesh kept from the scene before would show.
TEST_F(NavigationTest, OnlyStaticSolidsLengthenTheWay) {
    // The straight way is 10. Round the corners of a box 8 wide and 1 deep it is at least 2 *
    // sqrt(4² + 4.5²) + 1 = 13.04, and more with room for the agent's body. The last two differ in
    // headroom: the underside of the bar is at 1, then at 2.5.
    const struct {
        const char* obstacle;
        float shortest;
    } cases[] = {
        {R"("components": {"BoxCollider": {"size": [8, 4, 1]}})", 14.2f},
        {R"("components": {"BoxCollider": {"size": [8, 4, 1], "isTrigger": true}})", 10},
        {R"("rotation": [0, 90, 0], "components": {"BoxCollider": {"size": [1, 4, 8]}})", 14.2f},
        {R"("components": {"BoxCollider": {"size": [8, 4, 1], "enabled": false}})", 10},
        {R"("position": [0, 1, 0], "components": {"SphereCollider": {"radius": 2}})", 11.3f},
        {R"("components": {"BoxCollider": {"size": [8, 4, 1]}, "RigidBody": {"isKinematic": true}})", 10},
        {R"("position": [0, 1.5, 0], "components": {"BoxCollider": {"size": [8, 1, 1]}})", 14.2f},
        {R"("position": [0, 3, 0], "components": {"BoxCollider": {"size": [8, 1, 1]}})", 10},
    };
    for (const auto& [obstacle, shortest] : cases) {
        SCOPED_TRACE(obstacle);
        // With 5 percent either way, 10 ends at 10.5 and 11.3 begins above 10.7, so a detour
        // cannot pass for the straight way.
        EXPECT_NEAR(Walk(Floor + R"(, {"name": "Obstacle", )" + obstacle + "}", {0, 0, 5}), shortest, 0.05f * shortest);
        EXPECT_THAT(Position(), Near(Vec3(0, 0, 5), 0.1f));
    }
}

TEST_F(NavigationTest, AnAgentStopsWhereItShouldEvenInLongFrames) {
    frameTime = 0.1f;
    Walk(Floor, {6, 0, -5}, 2);
    EXPECT_THAT(Position(), Near(Vec3(4, 0, -5), 0.02f));
    EXPECT_THAT(Find("Agent").GetTransform().Forward(), Near(Axis::Right, 0.01f));

    // The wall is as wide as the floor and its near face is at z = -0.5, so the agent halts half a
    // unit before it.
    Walk(Floor + R"(, {"name": "Wall", "components": {"BoxCollider": {"size": [20, 4, 1]}}})", {0, 0, 5});
    EXPECT_THAT(Position(), Near(Vec3(0, 0, -1), 0.25f)) << "before a wall that it cannot pass";

    Walk(Floor, {0, 0, 50});
    EXPECT_THAT(Position(), Near(Vec3(0, 0, 9.5f), 0.25f)) << "at the floor's edge";

    EXPECT_EQ(Walk(R"({"name": "Air"})", {0, 0, 5}), 0) << "without any floor";
    EXPECT_EQ(Walk(R"({"name": "Pea", "components": {"SphereCollider": {"radius": 0.1}}})", {0, 0, 5}), 0);
}

TEST_F(NavigationTest, AnAgentClimbsARamp) {
    // The ramp climbs one in three, from the floor near z = -3 to a height of 2 near z = 3, where
    // the block named Top begins.
    Walk(Floor + R"(, {"name": "Ramp", "position": [0, 0.9, 0], "rotation": [-18.43, 0, 0],
                       "components": {"BoxCollider": {"size": [4, 0.2, 6.4]}}},
                      {"name": "Top", "position": [0, 1, 6], "components": {"BoxCollider": {"size": [4, 2, 6]}}})",
         {0, 2, 6});
    EXPECT_THAT(Position(), Near(Vec3(0, 2, 6), 0.2f));
}
