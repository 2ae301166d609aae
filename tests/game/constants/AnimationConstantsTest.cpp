/*
 * Holds the constants in code against the content they name: animator states and parameters, and
 * physics layers. The animator test looks up every listed state in its real controller, then works
 * the generated-style helper functions on two of them. The layer test checks both ways, so that a
 * constant without a layer and a layer without a constant each fail.
 */
#include "game/constants/AnimationConstants.h"

#include "game/constants/PhysicsLayers.h"
#include "host/content/Content.h"
#include "support/TestRun.h"

using namespace AnimationConstants;
using namespace Host;

TEST(AnimationConstants, NameTheStatesAndParametersOfTheRealControllers) {
    TestRun run;
    const auto animatorOf = [](const std::string& controller) -> Animator& {
        // Its object is inactive, so it never looks for the objects that its tracks name.
        SceneObject& object = CreateObject(controller);
        // Must come before AddComponent, so that the animator is never on an active object.
        object.SetActive(false);
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = Content::Current().Asset<AnimatorController>("animators/" + controller + ".json");
        return animator;
    };
    const std::pair<std::string, std::vector<int>> controllers[] = {
        {"characterEnemyAnimController", {Idle_LState, Idle_RState, Attack_LState, Attack_RState}},
        {"character_hostage_animCpntroller", {Idle_ScaredState, RescuedState}},
        {"lever_handle", {LeverDownState, NewStateState}},
        {"PlayerAnimatorController", {Pose_01State, Pose_02State, Pose_03State, InAirState, LandingState}},
        {"saw_001", {SawAnimState}},
        {"TestAC", {IdleState}},
        {"WebModelAC", {WebAnimationState}},
    };
    // Each lookup makes a new object with its own animator, so no state carries over from one
    // check to the next.
    for (const auto& [name, states] : controllers)
        for (const int state : states)
            EXPECT_TRUE(animatorOf(name).controller->FindState(state)) << name;

    // Here one animator is kept, since the calls build on each other: it starts in NewState, and
    // Play moves it to LeverDown at half its length without a frame being stepped.
    Animator& lever = animatorOf("lever_handle");
    EXPECT_TRUE(lever_handle_IsPlaying_NewState_0(lever));
    lever_handle_Play_LeverDown_0(lever, 0.5f);
    EXPECT_FALSE(lever_handle_IsPlaying_NewState_0(lever));
    EXPECT_FLOAT_EQ(lever.CurrentState().normalizedTime, 0.5f);

    Animator& test = animatorOf("TestAC");
    TestAC_SetFloat_FloatParam(test, 1.5f);
    // In spite of its name, this helper sets the integer parameter to the value given.
    TestAC_SetTrigger_IntParam(test, 7);
    TestAC_SetBool_BoolParam(test, true);
    TestAC_SetTrigger_TriggerParam(test);
    EXPECT_EQ(test.GetFloat(FloatParamFloat), 1.5f);
    EXPECT_EQ(test.GetInteger(IntParamInt), 7);
    // A trigger reads as a bool that stays true until it is reset or used; no frame passes here
    // that could use it.
    EXPECT_TRUE(test.GetBool(BoolParamBool) && test.GetBool(TriggerParamTrigger));
    TestAC_ResetTrigger_TriggerParam(test);
    EXPECT_FALSE(test.GetBool(TriggerParamTrigger));
}

TEST(PhysicsLayers, NameEveryLayerOfTheContentInItsPlace) {
    TestRun run;
    // The order matters: the place in this array is the index that the layer must have, from 0 for
    // DefaultLayer to 16 for PlayerLimbsLayer.
    const PhysicsLayers::Index layers[] = {
        PhysicsLayers::DefaultLayer,
        PhysicsLayers::TransparentFXLayer,
        PhysicsLayers::IgnoreRaycastLayer,
        PhysicsLayers::WaterLayer,
        PhysicsLayers::UILayer,
        PhysicsLayers::PlayerLayer,
        PhysicsLayers::PlatformLayer,
        PhysicsLayers::LineRendererLayer,
        PhysicsLayers::RagdollLayer,
        PhysicsLayers::HazardLayer,
        PhysicsLayers::JointPlatformLayer,
        PhysicsLayers::WebButtonLayer,
        PhysicsLayers::ScaffoldingLayer,
        PhysicsLayers::EnemyLayer,
        PhysicsLayers::GroundLayer,
        PhysicsLayers::RagdollCatchLayer,
        PhysicsLayers::PlayerLimbsLayer,
    };
    for (int index = 0; const PhysicsLayers::Index& layer : layers)
        EXPECT_EQ(layer(), index++) << layer.name;
    // The remaining indices, from 17 on, must have no name. A layer added to the content therefore
    // fails here until its constant joins the array.
    for (int layer = std::ssize(layers); layer < Layers::Count; ++layer)
        EXPECT_EQ(Layers::LayerToName(layer), std::string_view()) << "layer " << layer << " has no constant";
    // A name that the content does not have gives -1.
    EXPECT_EQ(PhysicsLayers::Index{"Lava"}(), -1);
}
