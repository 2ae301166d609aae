/*
 * Holds the hashes of the animator parameters and, through one macro, the name, the hash and the
 * play and query helpers of each animator state. The hashes are compile-time constants. Playing
 * goes by hash, while the query compares by name, and both address layer 0. The macro is undefined
 * after its last use, so files that include this one get the generated names but not the macro.
 */
#pragma once

#include "host/animation/Animator.h"

/// The states and parameters of the project's animator controllers. The `_0` in a name is the animator's layer.
namespace AnimationConstants {

// A constant's name is the parameter's name plus its type, but only the parameter's name is
// hashed: `FloatParamFloat` is the hash of "FloatParam". Renaming a parameter in a controller
// means changing the string here.
inline constexpr int FloatParamFloat = Host::StringToHash("FloatParam");
inline constexpr int IntParamInt = Host::StringToHash("IntParam");
inline constexpr int TriggerParamTrigger = Host::StringToHash("TriggerParam");
inline constexpr int BoolParamBool = Host::StringToHash("BoolParam");

/// Declares `<id>StateName`, its hash `<id>State`, `<controller>_Play_<id>_0` (from the start, or from a normalized
/// time) and `<controller>_IsPlaying_<id>_0`.
#define KORVAN_ANIMATOR_STATE(controller, id, name)                                                                    \
    inline constexpr std::string_view id##StateName = name;                                                            \
    inline constexpr int id##State = Host::StringToHash(name);                                                         \
    inline void controller##_Play_##id##_0(Host::Ref<Host::Animator> animator, float normalizedTime = 0) {             \
        animator->Play(id##State, 0, normalizedTime);                                                                  \
    }                                                                                                                  \
    inline bool controller##_IsPlaying_##id##_0(Host::Ref<Host::Animator> animator) {                                  \
        return animator->CurrentState(0).IsName(id##StateName);                                                        \
    }

// This line yields `Idle_LStateName`, `Idle_LState`, `characterEnemyAnimController_Play_Idle_L_0`
// and `characterEnemyAnimController_IsPlaying_Idle_L_0`. The two constants leave out the
// controller, so an id can appear only once in the whole list: a second `Idle` under another
// controller would redefine `IdleState` and not compile. Id and name are separate arguments
// because a state's name may hold a space, as "New State" does.
KORVAN_ANIMATOR_STATE(characterEnemyAnimController, Idle_L, "Idle_L")
KORVAN_ANIMATOR_STATE(characterEnemyAnimController, Idle_R, "Idle_R")
KORVAN_ANIMATOR_STATE(characterEnemyAnimController, Attack_L, "Attack_L")
KORVAN_ANIMATOR_STATE(characterEnemyAnimController, Attack_R, "Attack_R")
KORVAN_ANIMATOR_STATE(character_hostage_animCpntroller, Idle_Scared, "Idle_Scared")
KORVAN_ANIMATOR_STATE(character_hostage_animCpntroller, Rescued, "Rescued")
KORVAN_ANIMATOR_STATE(lever_handle, LeverDown, "LeverDown")
KORVAN_ANIMATOR_STATE(lever_handle, NewState, "New State")
KORVAN_ANIMATOR_STATE(PlayerAnimatorController, Pose_01, "Pose_01")
KORVAN_ANIMATOR_STATE(PlayerAnimatorController, Pose_02, "Pose_02")
KORVAN_ANIMATOR_STATE(PlayerAnimatorController, Pose_03, "Pose_03")
KORVAN_ANIMATOR_STATE(PlayerAnimatorController, InAir, "InAir")
KORVAN_ANIMATOR_STATE(PlayerAnimatorController, Landing, "Landing")
KORVAN_ANIMATOR_STATE(saw_001, SawAnim, "SawAnim")
KORVAN_ANIMATOR_STATE(TestAC, Idle, "Idle")
KORVAN_ANIMATOR_STATE(WebModelAC, WebAnimation, "WebAnimation")

#undef KORVAN_ANIMATOR_STATE

void TestAC_SetFloat_FloatParam(Host::Ref<Host::Animator> animator, float value);
/// Sets the integer, despite its name.
void TestAC_SetTrigger_IntParam(Host::Ref<Host::Animator> animator, int value);
void TestAC_SetBool_BoolParam(Host::Ref<Host::Animator> animator, bool value);
void TestAC_SetTrigger_TriggerParam(Host::Ref<Host::Animator> animator);
void TestAC_ResetTrigger_TriggerParam(Host::Ref<Host::Animator> animator);

} // namespace AnimationConstants
