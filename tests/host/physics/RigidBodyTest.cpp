/*
 * Checks single bodies against closed formulas for speed, spin and fall, and checks which values
 * are refused at load or caught at run time. The sums rest on a fixed step of 0.02 s, while the
 * frame rate is varied to show that it has no influence. Poses written through a `Transform` and
 * those moved by the simulation meet on the same body, and the tests fix which of them wins. The
 * tests of errors take the log after each case, so each begins with an empty one.
 */
#include "host/core/Time.h"
#include "host/physics/PhysicsFixture.h"

using namespace Host;
using RigidBodyTest = PhysicsFixture;

namespace {

// With a radius of 0.5 its inertia is 2/5 * 2 * 0.25 = 0.2.
const std::string Ball = R"({"name": "Ball", "components": {"RigidBody": {"mass": 2}, "SphereCollider": {}}})";

} // namespace

TEST_F(RigidBodyTest, DragGivesTheTerminalSpeedAndFrozenAxesHold) {
    ASSERT_TRUE(LoadObjects(R"({"name": "Ball", "position": [0, 0, 3], "components": {"BoxCollider": {},
        "RigidBody": {"drag": 5, "angularDrag": 0, "freezePosition": "z", "freezeRotation": "xy"}}})"));
    BodyOf("Ball").SetVelocity({1, 1, 1});
    BodyOf("Ball").SetAngularVelocity({1, 1, 1});
    Wait(3);
    // Drag takes off 5 times the speed each second, which balances gravity at 9.81 / 5 = 1.96. The
    // sideways start has died away by then.
    EXPECT_THAT(BodyOf("Ball").Velocity(), Near(Physics::Gravity / 5.0f));
    // Only the spin about z is free. Without drag it keeps 1 radian a second, so 3 s make 3
    // radians.
    EXPECT_THAT(BodyOf("Ball").Rotation(), Near(AngleAxis(3 * RadToDeg, Axis::Forward), 0.1f));
    EXPECT_EQ(TransformOf("Ball").Position().z, 3);
}

TEST_F(RigidBodyTest, AForceActsForOneStepHoweverManyFramesLieBetween) {
    // What 100 makes of a mass of 2 in one step: 100 * 0.02 / 2 = 1 as a force, 100 * 0.02 = 2 as
    // an acceleration, 100 / 2 = 50 as an impulse and 100 as a change of speed.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 1},
                                                  {ForceMode::Acceleration, 2},
                                                  {ForceMode::Impulse, 50},
                                                  {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : speeds)
        for (const float rate : {15.0f, 144.0f}) {
            // A frame at 15 a second spans three or four steps, and at 144 several frames pass for
            // each step. A force used again in a second step would double the speed.
            frameTime = 1 / rate;
            ASSERT_TRUE(LoadObjects(Ball));
            BodyOf("Ball").AddForceAtPosition({100, 0, 0}, {0, 0.01f, 0}, mode);
            // Otherwise the spin would fade in the steps after the push.
            BodyOf("Ball").SetAngularDrag(0);
            Wait(0.2f);
            EXPECT_NEAR(BodyOf("Ball").Velocity().x, speed, 0.001f);
            // A ball's inertia is 2/5 m r^2.
            EXPECT_NEAR(BodyOf("Ball").AngularVelocity().z, -speed * 0.01f / 0.1f, speed * 0.001f);
        }
}

TEST_F(RigidBodyTest, ShowsEvenMotionAtAnyFrameRateWhileItsRotationIsWritten) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        frameTime = 1 / rate;
        // The centre of mass is 1 away from the origin. If a written rotation turned the body
        // about that centre, 5 degrees would shift the origin by up to 0.087, far beyond the
        // tolerance below.
        ASSERT_TRUE(LoadObjects(R"({"name": "Ball", "components": {
            "RigidBody": {"centerOfMass": [0, -1, 0], "freezePosition": "yz"}}})"));
        BodyOf("Ball").SetVelocity({10, 0, 0});
        Quat written;
        EachFrame([&] { TransformOf("Ball").SetRotation(written = AngleAxis(5, Axis::Forward) * written); });
        Wait(0.1f);
        for (int frame = 0; frame < 40; ++frame) {
            const float before = TransformOf("Ball").Position().x;
            Step();
            // Steps come 50 times a second, so at 144 frames most frames have none, and the shown
            // position has to move on between steps all the same.
            ASSERT_NEAR(TransformOf("Ball").Position().x - before, 10 * frameTime, 0.001f) << rate;
            ASSERT_THAT(TransformOf("Ball").Rotation(), Near(written, 0.1f));
        }
    }
}

TEST_F(RigidBodyTest, AWrittenPositionWinsAndLeavesTheSpinAlone) {
    ASSERT_TRUE(LoadObjects(Ball));
    BodyOf("Ball").SetAngularDrag(0);
    BodyOf("Ball").SetAngularVelocity({0, 0, 1});
    EachFrame([] { TransformOf("Ball").SetPosition({4, 5, 0}); });
    // Between the 50th step at 1.00 s and the 51st at 1.02 s, so that rounding cannot change their
    // number. At 1 radian a second the ball has then turned by 1 radian.
    Wait(1.01f);
    EXPECT_EQ(TransformOf("Ball").Position(), Vec3(4, 5, 0));
    EXPECT_EQ(BodyOf("Ball").Position(), Vec3(4, 5, 0));
    EXPECT_THAT(BodyOf("Ball").Rotation(), Near(AngleAxis(RadToDeg, Axis::Forward), 0.1f));
}

TEST_F(RigidBodyTest, AKinematicMoveCarriesWhatLiesOnIt) {
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "Tray", "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [4, 1, 4]}}},
        {"name": "Crate", "position": [0, 1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}})"));
    // From here time passes for the bodies only in the calls of `Simulate` below.
    Physics::SetAutoSimulation(false);
    RigidBody& tray = BodyOf("Tray");
    // Must have no effect on a kinematic body: the tray ends exactly where its moves take it.
    tray.AddForce({100, 0, 0}, ForceMode::Impulse);
    for (int step = 0; step < 100; ++step) {
        // 0.02 along x and y in each step, so 100 steps come to 2. The crate has to come along by
        // contact and friction alone, one above the tray.
        tray.MovePosition(tray.Position() + Vec3(1, 1, 0) * Time::FixedDeltaTime);
        Physics::Simulate(Time::FixedDeltaTime);
    }
    EXPECT_THAT(TransformOf("Tray").Position(), Near(Vec3(2, 2, 0)));
    EXPECT_THAT(TransformOf("Crate").Position(), Near(Vec3(2, 3, 0), 0.06f));

    tray.SetKinematic(false);
    Physics::Simulate(0.1f);
    // The tray must not keep the upward speed of its moves, as 1 a second would lift it by 0.1 in
    // this time and make up for the fall.
    EXPECT_LT(TransformOf("Tray").Position().y, 1.95f);
}

TEST_F(RigidBodyTest, StandsStillWhileTheSimulationIsOffUntilASceneIsLoaded) {
    ASSERT_TRUE(LoadObjects(Ball));
    Wait(0.5f);
    Physics::SetAutoSimulation(false);
    Step(2);
    const Vec3 paused = TransformOf("Ball").Position();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_EQ(TransformOf("Ball").Position(), paused);
    }
    // Nothing turns the simulation on again but the load itself. Half a second of falling then
    // makes 1.23.
    ASSERT_TRUE(LoadObjects(Ball));
    Wait(0.5f);
    EXPECT_LT(TransformOf("Ball").Position().y, -1);
}

TEST_F(RigidBodyTest, ContentWithImpossibleValuesIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("RigidBody": {"mass": 0})", "mass"},
        {R"("RigidBody": {"drag": -50})", "drag"},
        {R"("RigidBody": {"freezeRotation": "w"})", "axes"},
        {R"("BoxCollider": {"size": [1, -1, 1]})", "size"},
        {R"("CapsuleCollider": {"radius": 1e30})", "radius"},
        {R"("HingeJoint": {"limits": {"min": 10, "max": -10}})", "max"},
        {R"("RigidBody": {}, "FixedJoint": {"connectedBody": "."})", "connectedBody"},
    };
    for (const auto& [components, blamed] : cases) {
        EXPECT_FALSE(LoadObjects(R"({"name": "Bad", "components": {)" + components + "}}"));
        // Exactly one error for each case, which names the value at fault.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(blamed)));
    }
}

TEST_F(RigidBodyTest, ContentThatTheWorldCannotHoldIsRefusedWithTheFileAndTheObject) {
    // Two templates that go wrong in different places: Post fits until a scene scales it, so the
    // blame falls on the scene's entry, while Tower is too tall by itself and its own file is
    // named.
    const std::string post = folder.Write("post.json", R"({"name": "Post", "children": [
        {"name": "Top", "position": [0, 1, 0], "components": {"BoxCollider": {}}}]})");
    const std::string tower = folder.Write("tower.json", R"({"name": "Tower", "scale": [1, 30000, 1],
        "components": {"BoxCollider": {"size": [1, 3, 1]}}})");
    // The reach is worked out in the world, with the scales of all parents: Floor has 30000 * 10 /
    // 2 = 150000, Wall 1000 * 100 / 2 = 50000, and Top (1 + 0.5) * 30000 = 45000. Each number in
    // these later cases is within the limit on its own.
    const std::pair<std::string, std::string> cases[] = {
        // Each by itself,
        {R"({"name": "Huge", "scale": [1e15, 1e15, 1e15], "components": {"RigidBody": {}, "BoxCollider": {}}})",
         R"(scene.json: objects["Huge"].scale: must be from -32768 to 32768 on each axis)"},
        {R"({"name": "Far", "position": [0, -40000, 0], "components": {"RigidBody": {}}})",
         R"(objects["Far"].position: must be from -32768 to 32768)"},
        // and what they make together.
        {R"({"name": "Floor", "scale": [30000, 1, 1], "components": {"BoxCollider": {"size": [10, 1, 1]}}})",
         R"(scene.json: objects["Floor"]: a collider would reach 150000 from the middle of the world)"},
        {R"({"name": "Wide", "scale": [1000, 1, 1], "children": [
            {"name": "Wall", "components": {"BoxCollider": {"size": [100, 1, 1]}}}]})",
         R"(objects["Wide"].children["Wall"]: a collider would reach 50000)"},
        {R"({"name": "Lifted", "position": [0, 30000, 0], "children": [
            {"name": "Ball", "position": [0, 3000, 0], "components": {"RigidBody": {}}}]})",
         R"(objects["Lifted"].children["Ball"]: the body would reach 33000)"},
        {R"({"name": "Arm", "scale": [20000, 1, 1], "components": {"HingeJoint": {"anchor": [2, 0, 0]}}})",
         R"(objects["Arm"]: the joint's anchor would reach 40000)"},
        {R"({"template": ")" + post + R"(", "scale": [1, 30000, 1]})",
         R"(post.json"]: "Top" in it: a collider would reach 45000)"},
        {R"({"template": ")" + tower + R"("})", R"(tower.json: "Tower": a collider would reach 45000)"},
    };
    for (const auto& [object, blamed] : cases) {
        EXPECT_FALSE(LoadObjects(object));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(blamed)));
    }
    // The box ends at 32767.5 + 0.5 = 32768, so the limit itself still counts as inside.
    ASSERT_TRUE(LoadObjects(R"({"name": "Edge", "position": [32767.5, 0, 0], "components": {"BoxCollider": {}}})"));
}

TEST_F(RigidBodyTest, APoseThatIsNotFiniteIsLoggedOnceForEachBodyAndHeldWhereItWas) {
    // The ball lies on the crate, whose top is at 1, so a fault in one body can reach the other
    // through their contact.
    ASSERT_TRUE(LoadObjects(Floor + R"(
        {"name": "Crate", "position": [0, 0.5, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Ball", "position": [0, 1.5, 0], "components": {"RigidBody": {}, "SphereCollider": {}}})"));
    Wait(0.5f);
    // Too large to have a mass, and so also for the crate that it lies on to have a speed.
    TransformOf("Ball").SetLocalScale(Vec3(1e15f));
    // Many steps, so that an error logged at each of them would show up as more than the two
    // expected below.
    Wait(5);
    const auto fault = [](const char* name) {
        return testing::HasSubstr("RigidBody on \"" + std::string(name) + "\": its pose is not a finite number");
    };
    // The order is left open, since either body may be found at fault first.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(fault("Crate"), fault("Ball")));
    // Both keep their last finite pose, the ball too, although the crate under it is no longer a
    // sound support.
    EXPECT_THAT(TransformOf("Crate").Position(), Near(Vec3(0, 0.5f, 0), 0.01f));
    EXPECT_THAT(TransformOf("Ball").Position(), Near(Vec3(0, 1.5f, 0), 0.01f));
}
