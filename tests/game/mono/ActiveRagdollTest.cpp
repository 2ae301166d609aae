/*
 * Checks that a physical doll copies the pose of an animated model. The fixture loads both under
 * one player and calls Setup once. The tests then move the player or turn the model's arm, let the
 * physics run and read the doll's arm.
 */
#include "game/GameComponents.h"
#include "game/mono/ActiveRagdollMono.h"
#include "host/physics/RigidBody.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using KorvanGame::Mono::ActiveRagdollMono;

namespace {

struct ActiveRagdollTest : testing::Test, TestRun {
    /// The arm is turned at rest. Of the model's two bones of that name, the one that is less deep counts.
    ActiveRagdollTest() : TestRun(KorvanGame::RegisterGameComponents) {
        LoadObjects(R"({"name": "Player", "position": [0, 5, 0], "children": [
            {"name": "Model", "components": {"Animator": {}}, "children": [{"name": "Hips", "children": [
                {"name": "Belt", "children": [{"name": "Arm", "rotation": [0, 0, 170]}]},
                {"name": "Arm", "rotation": [0, 40, 0]}]}]},
            {"name": "Doll",
             "components": {"Animator": {}, "ActiveRagdollMono": {"referenceRoot": "Model", "ragdollRoot": "."}},
             "children": [{"name": "Hips", "components": {"RigidBody": {}}, "children": [
                {"name": "Arm", "rotation": [0, 40, 0], "components": {
                    "RigidBody": {"mass": 0.05, "angularDrag": 5}, "SphereCollider": {"center": [0.3, 0, 0]},
                    "ConfigurableJoint": {"connectedBody": "Hips", "axis": [0, 1, 1]}}}]}]}]})");
        ragdoll = FindComponent<ActiveRagdollMono>();
        ragdoll->Setup();
    }

    // Child 0 is the Hips in both figures, so for the model this gives the arm directly below them
    // and not the one under Belt.
    static Transform& ArmOf(std::string_view figure) { return *Find(figure).GetTransform().Child(0).FindChild("Arm"); }

    Ref<ActiveRagdollMono> ragdoll;
};

} // namespace

TEST_F(ActiveRagdollTest, LeavesItsParentAndHangsFromTheAnimatedHips) {
    EXPECT_FALSE(ragdoll->GetTransform().Parent());
    EXPECT_EQ(ArmOf("Doll").GetSceneObject().GetComponent<RigidBody>()->Drag(), 0.5f);
    Wait(0.5f);
    // The doll is no longer a child of the player, so it can only come along by way of the model's
    // hips. One step has to be enough.
    Find("Player").GetTransform().SetPosition({1, 6, 0});
    Step();
    EXPECT_THAT(ArmOf("Doll").Position(), Near(Vec3(1, 6, 0)));
}

TEST_F(ActiveRagdollTest, FollowsTheBoneOfTheSameNameUntilItsDrivesAreZero) {
    Wait(0.5f);
    // Both arms rest at 40 degrees, yet the target is no rotation: the joint's target counts from
    // the rest pose.
    EXPECT_THAT(FindComponent<ConfigurableJoint>()->targetRotation, Near(NoRotation));
    const Quat raised = Euler({20, -30, 50});
    ArmOf("Model").SetLocalRotation(raised);
    Wait(2);
    EXPECT_THAT(ArmOf("Doll").LocalRotation(), Near(raised, 1));

    ragdoll->spring = ragdoll->maximumForce = 0;
    Wait(5);
    // Without drives only gravity is left. The arm's collider sits 0.3 along its own x axis, so
    // that axis ends up pointing down.
    EXPECT_THAT(ArmOf("Doll").Right(), Near(Axis::Down, 0.05f));
}
