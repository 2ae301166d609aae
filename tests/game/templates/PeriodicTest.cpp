/*
 * Steps a small scene in sixteenths of a second and compares each mover's local pose with values
 * worked out by hand. The first frame shows a mover at its start, so time counts from there: after
 * Step(2) it is one sixteenth of a second on its way. The last test loads a whole scene and checks
 * that the drawn lines end where the movers do.
 */
#include "bridge/components/RigidbodyComp.h"
#include "game/templates/GizmoRun.h"
#include "support/Near.h"

using namespace Host;

namespace {

struct PeriodicTest : testing::Test, GizmoRun {
    // A sixteenth is exact in binary, so the frame times add up without rounding and the turning
    // points fall exactly on a frame.
    PeriodicTest() { frameTime = 1.0f / 16; }

    /// A mover of both kinds, under a parent that is moved and turned.
    Transform& Mover(const std::string& translation, const std::string& rotation, const std::string& pose = "") {
        // The arguments go into the JSON as they are: rotation must start with a comma, since it
        // follows deltaRotation, and pose must end with one.
        LoadObjects(R"({"name": "Controller", "components": {"PeriodicMovementTestController": {}}},
            {"name": "Parent", "position": [0, 50, 0], "rotation": [0, 0, 90], "children": [{"name": "Mover", )" +
                    pose + R"("components": {"SceneObjectEntity": {}, "PeriodicTranslateSerialized": {)" + translation +
                    R"(}, "PeriodicRotationSerialized": {"deltaRotation": [0, 90, 0])" + rotation + "}}}]}");
        return Find("Mover").GetTransform();
    }
};

} // namespace

TEST_F(PeriodicTest, AMoverGoesThereAndBackInItsParentsSpaceUntilItGetsABody) {
    const Transform& mover = Mover(R"("angle": 90, "distance2": 3)", R"(, "duration": 2)",
                                   R"("position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2, )");
    Step();
    // Four frames lie between two rows. The translation takes 8 frames from 2 to -6, and the
    // rotation, with its duration of 2, takes 16 to 90 degrees, so a duration covers the way there
    // and back. The scale of 2 turns distance2 into 6.
    for (const auto& [y, yaw] : {std::pair(2.0f, 0.0f), {-2, 22.5f}, {-6, 45}, {-2, 67.5f}, {2, 90}, {-2, 67.5f}}) {
        EXPECT_THAT(mover.LocalPosition(), Near(Vec3(1, y, 0)));
        EXPECT_THAT(mover.LocalRotation(), Near(Euler({0, yaw, 0}) * Euler({0, 0, 90})));
        Step(4);
    }
    const Mat4 pose = mover.LocalToWorld();
    EntityNamed("Mover").AddComponent<Bridge::RigidbodyComp>();
    Step(3);
    // The comparison is exact, because a mover with a body must not be moved at all.
    EXPECT_TRUE(mover.LocalToWorld() == pose);
}

TEST_F(PeriodicTest, OnlyARotationOvershoots) {
    const Transform& mover = Mover(R"("easingFunction": "ElasticOut")", R"(, "easingFunction": "ElasticOut")");
    Step(2);
    EXPECT_THAT(mover.LocalPosition(), Near(Vec3(0, 0, -1)));
    // The full turn is 90 degrees, so a rotation held to its end would stay below 100.
    EXPECT_GT(Angle(mover.LocalRotation(), NoRotation), 100);
}

TEST_F(PeriodicTest, WithoutAPositiveDurationAMoverStaysAtItsStart) {
    const Transform& mover = Mover(R"("duration": 0, "angle2": 90)", R"(, "duration": -1)");
    Step(7);
    EXPECT_THAT(mover.LocalPosition(), Near(Axis::Down));
    EXPECT_THAT(mover.LocalRotation(), Near(NoRotation));
}

TEST_F(PeriodicTest, TheScenesMoversReachTheEndsOfTheirGizmos) {
    ASSERT_TRUE(engine->LoadScene("scenes/test-periodic.json"));
    const auto hasLine = [](Vec3 from, Vec3 to) {
        return testing::Contains(testing::FieldsAre(Near(from), Near(to), Colors::Green, 0));
    };
    Step();
    const Vec3 start = PositionOf("Smooth");
    const Vec3 tipStart = PositionOf("Tip");
    Step(31);
    Draw();
    EXPECT_THAT(PositionOf("Smooth") - start, Near(Vec3(6, 0, 0)));
    EXPECT_THAT(list.debugLines, hasLine(start, PositionOf("Smooth")));
    EXPECT_THAT(list.debugLines, hasLine(PositionOf("Pointer"), tipStart));
    EXPECT_THAT(list.debugLines, hasLine(PositionOf("Pointer"), PositionOf("Tip")));
}
