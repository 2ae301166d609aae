/*
 * Forwards one value or signal per call to an animator, naming the parameter by the hash that the
 * header computes at compile time, so no string is hashed per call.
 */
#include "game/constants/AnimationConstants.h"

using namespace Host;

namespace AnimationConstants {

void TestAC_SetFloat_FloatParam(Ref<Animator> animator, float value) {
    animator->SetFloat(FloatParamFloat, value);
}

void TestAC_SetTrigger_IntParam(Ref<Animator> animator, int value) {
    animator->SetInteger(IntParamInt, value);
}

void TestAC_SetBool_BoolParam(Ref<Animator> animator, bool value) {
    animator->SetBool(BoolParamBool, value);
}

void TestAC_SetTrigger_TriggerParam(Ref<Animator> animator) {
    animator->SetTrigger(TriggerParamTrigger);
}

void TestAC_ResetTrigger_TriggerParam(Ref<Animator> animator) {
    animator->ResetTrigger(TriggerParamTrigger);
}

} // namespace AnimationConstants
