/*
 * Drives a ragdoll whose hips are fixed to a pin under a player's root, and measures how far it
 * strays. `Load` builds the scene and notes every joint and its place at rest, so it has to come
 * before the drives, the aims and the measures. `Aim` and `SetDrives` then set what the joints
 * strive for, and `DegreesOffPose`, `Stretch`, `Spin` and `OffPin` tell how well they do. `Play`
 * records a whole run for an exact comparison.
 */
#include "host/content/Content.h"
#include "host/core/Time.h"
#include "host/physics/PhysicsFixture.h"

#include <fstream>

using namespace Host;

namespace {

constexpr JointDrive Tuned{.positionSpring = 100, .positionDamper = 4, .maximumForce = 150};

struct RagdollTest : PhysicsFixture {
    /// A player whose root, high above the floor, carries the pin of a driven ragdoll.
    void Load() {
        // A template of the test's own, beside its scene, since content names nothing outside the content folder.
        std::ifstream fixture(Content::Current().folder + "/../tests/host/physics/ragdoll.json");
        const std::string ragdoll =
            folder.Write("ragdoll.json", std::string(std::istreambuf_iterator<char>(fixture), {}));
        // Zone lies a little below the hips' start, so that bones passing through it on a fall
        // leave notes for `Play`.
        ASSERT_TRUE(LoadObjects(Floor + R"(
            {"name": "Zone", "position": [0, 9, 0], "components": {"BoxCollider": {"isTrigger": true}, "Witness": {}}},
            {"name": "Root", "layer": "Player", "position": [0, 11.15, 0], "components": {
                "RigidBody": {"isKinematic": true, "freezePosition": "z", "freezeRotation": "xy"},
                "CapsuleCollider": {"center": [0, -0.25, 0], "radius": 0.4, "height": 1.8}},
             "children": [{"name": "Pin", "position": [0, -0.43, 0], "components": {"RigidBody": {"isKinematic": true}}}]},
            {"template": ")" + ragdoll +
                                R"(", "position": [0, 10, 0],
             "overrides": {"Hips": {"components": {"FixedJoint": {"connectedBody": "Pin"}}}}})"));
        joints = FindComponents<ConfigurableJoint>();
        sockets.clear();
        // Taken before any step, while each bone is still where the template puts it. Entry i
        // belongs to joint i, which `Worst` relies on.
        for (const auto joint : joints)
            sockets.push_back(joint->GetTransform().LocalPosition());
        SetDrives(Tuned);
    }

    // An empty drive has neither spring nor force and leaves the joints limp.
    void SetDrives(JointDrive drive) {
        for (const auto joint : joints)
            joint->angularXDrive = joint->angularYZDrive = drive;
    }

    // A joint's target is the inverse of the local rotation that the bone is to have, and
    // `DegreesOffPose` inverts it again to compare.
    static void Aim(std::string_view bone, Vec3 degrees) {
        On<ConfigurableJoint>(bone).targetRotation = Inverse(Euler(degrees));
    }

    template <class Measure>
    float Worst(Measure measure) const {
        // The measures are never negative, so 0 is a start that any of them can raise.
        float worst = 0;
        for (std::size_t i = 0; i < joints.size(); ++i)
            worst = std::max(worst, measure(*joints[i], sockets[i]));
        return worst;
    }
    float DegreesOffPose() const {
        return Worst([](auto& joint, Vec3) {
            return Angle(joint.GetTransform().LocalRotation(), Inverse(joint.targetRotation));
        });
    }
    float Stretch() const {
        return Worst([](auto& joint, Vec3 socket) { return Distance(joint.GetTransform().LocalPosition(), socket); });
    }
    float Spin() const {
        // Bodies are looked up by name, so the bones need names that nothing else in the scene
        // has.
        return Worst([](auto& joint, Vec3) { return Length(BodyOf(joint.GetSceneObject().Name()).AngularVelocity()); });
    }
    static float OffPin() { return Distance(TransformOf("Hips").Position(), TransformOf("Pin").Position()); }

    /// Every shown pose and callback of a fall with a turn, a landing and a collapse.
    std::pair<std::vector<Mat4>, std::vector<std::string>> Play(bool byHand) {
        struct Stepper final : Behaviour {
            // Fixed steps that have gone by without a simulation. It stays 0 while the engine
            // simulates by itself, so the stepper can be there in both kinds of run.
            int due = 0;

            void FixedUpdate() override { due += !Physics::AutoSimulation(); }
            void Update() override {
                for (; due > 0; --due)
                    Physics::Simulate(Time::FixedDeltaTime);
            }
        };
        Restart();
        Load();
        // After `Load`, because loading a scene turns the automatic simulation back on.
        Physics::SetAutoSimulation(!byHand);
        CreateObject("Stepper").AddComponent<Stepper>();
        BodyOf("Root").SetKinematic(false);
        EachFrame([&] {
            // The turn follows the height, 9 degrees for each unit, so any difference in the fall
            // feeds back into the pose and grows.
            if (Time::Now() < 0.5)
                TransformOf("Root").SetRotation(AngleAxis(TransformOf("Root").Position().y * 9, Axis::Forward));
            if (Time::Now() > 1)
                SetDrives({});
        });
        std::vector<Mat4> poses;
        for (int frame = 0; frame < 150; ++frame) {
            // At 0.02 s a step, a frame of 0.007 s often has no step and one of 0.045 s has two or
            // three. The 150 frames make 50 * 0.068 = 3.4 s.
            engine->Step(std::array{0.007f, 0.016f, 0.045f}[frame % 3]);
            Scene::Current().ForEachComponent<Transform>(
                [&](Transform& each) { poses.push_back(each.LocalToWorld()); });
        }
        return {poses, TakeNotes()};
    }

    std::vector<Ref<ConfigurableJoint>> joints;
    std::vector<Vec3> sockets;
};

} // namespace

TEST_F(RagdollTest, HoldsANewPoseAndIsStill) {
    Load();
    Wait(0.5f);
    Aim("Spine", {-25, 20, 15});
    Aim("Head", {10, -40, 0});
    Aim("LeftUpperArm", {0, -20, -80});
    Aim("RightUpperArm", {30, 80, 0});
    Aim("RightLowerArm", {0, 60, 0});
    Aim("LeftUpperLeg", {90, 0, -15});
    Aim("LeftLowerLeg", {-70, 0, 0});
    // The pose must be reached within 0.4 s, and still be held, without trembling, after 2 s.
    Wait(0.4f);
    EXPECT_LT(DegreesOffPose(), 5);
    Wait(1.6f);
    EXPECT_LT(DegreesOffPose(), 5);
    EXPECT_LT(Spin(), 0.2f);
}

TEST_F(RagdollTest, HangsLimpWithinItsLimitsWhenTheDrivesAreZero) {
    Load();
    Aim("Spine", {-10, 0, 0});
    Wait(0.5f);
    // With a greatest force of 0 the drives cannot hold anything up, whatever the damper.
    SetDrives({.positionSpring = 0, .positionDamper = Tuned.positionDamper, .maximumForce = 0});
    // A push down for one step on all bodies, which the limits have to take.
    for (const Ref<RigidBody> body : FindComponents<RigidBody>())
        body->AddForce({0, -100, 0});
    Wait(8);
    // The right arm's bones run along their `Right` and the left arm's against it, so both of
    // these point down in a hanging arm.
    EXPECT_LT(Angle(TransformOf("RightLowerArm").Right(), Axis::Down), 10);
    EXPECT_LT(Angle(-TransformOf("LeftUpperArm").Right(), Axis::Down), 10);
    // The hips stay upright on the pin, so the spine topples over them until its swing limit stops
    // it. The earlier aim gave it a side to fall to.
    EXPECT_NEAR(Angle(TransformOf("Spine").Up(), Axis::Up), On<ConfigurableJoint>("Spine").maxSwing, 3);
    EXPECT_LT(Spin(), 0.2f);
}

TEST_F(RagdollTest, StaysInOnePieceAndSteadyOnItsPinAlongAnArcAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        frameTime = 1 / rate;
        Load();
        Wait(0.5f);
        BodyOf("Root").SetKinematic(false);
        float t = 0;
        EachFrame([&] {
            // `t` goes from 0 to 1 in 1.5 s at any frame rate. The arc peaks at t = 0.5, 7.5 above
            // its start, while the root turns by 90 degrees.
            t += frameTime / 1.5f;
            TransformOf("Root").SetPositionAndRotation({15 * t, 11.15f + 30 * t * (1 - t), 0},
                                                       AngleAxis(90 * t, Axis::Forward));
        });
        while (t < 1) {
            const Quat arm = TransformOf("LeftUpperArm").LocalRotation();
            Step();
            ASSERT_LT(OffPin(), 0.005f);
            ASSERT_LT(Stretch(), 0.02f);
            // Once the jolt of the start has passed.
            if (t > 0.5f) {
                ASSERT_LT(DegreesOffPose(), 5);
                // The turn in one frame as radians per second, so that one bound serves all rates:
                // at 60 frames a second it allows 0.19 degrees.
                ASSERT_LT(Angle(arm, TransformOf("LeftUpperArm").LocalRotation()) * DegToRad / frameTime, 0.2f);
            }
        }
    }
}

TEST_F(RagdollTest, KeepsUpWithAFallingRootAndWithOneThatIsPutElsewhere) {
    Load();
    BodyOf("Root").SetKinematic(false);
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 150)
            TransformOf("Root").SetPosition({20, 30, 0});
        // The bounds apply to the very frame of the jump too, so the bones have to be taken along
        // and not dragged after the pin.
        Step();
        ASSERT_LT(OffPin(), 0.005f) << frame;
        ASSERT_LT(Stretch(), 0.03f) << frame;
    }
    EXPECT_LT(DegreesOffPose(), 5);
}

TEST_F(RagdollTest, UnpinnedAndLimpItLiesStillOnTheFloorUntilThatIsGone) {
    Load();
    SetDrives({});
    Destroy(On<FixedJoint>("Hips"));
    BodyOf("Head").AddForce({250, 0, 0});
    Wait(6);
    // Compared again 20 s later, which also catches a creep too slow to see.
    const Vec3 lying = TransformOf("Hips").Position();
    Wait(20);
    EXPECT_THAT(TransformOf("Hips").Position(), Near(lying, 0.001f));
    for (const Ref<Collider> collider : Find("Ragdoll").GetComponentsInChildren<Collider>()) {
        EXPECT_GT(collider->WorldBounds().Min().y, -0.03f) << collider->GetSceneObject().Name();
        EXPECT_LT(collider->WorldBounds().center.y, 0.6f) << collider->GetSceneObject().Name();
    }
    EXPECT_LT(Spin(), 0.2f);

    // Bodies that have come to rest must notice that their support is gone. A free fall of 0.5 s
    // is 1.23, so there is little time to lose.
    Destroy(Find("Floor"));
    Wait(0.5f);
    EXPECT_LT(TransformOf("Hips").Position().y, lying.y - 1);
}

TEST_F(RagdollTest, ARunRepeatsBitForBitInAnotherEngineAndWhenSteppedByHand) {
    const auto first = Play(false);
    // Makes sure that the comparison of the notes below is not one of empty lists.
    EXPECT_GT(first.second.size(), 10u);
    // Poses are compared with `==` and no tolerance: one differing bit of rounding would soon
    // spread through the contacts.
    EXPECT_TRUE(Play(false) == first);
    EXPECT_TRUE(Play(true) == first);
}
