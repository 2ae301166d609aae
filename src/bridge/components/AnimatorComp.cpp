/*
 * Resets an `AnimatorComp`, destroying its IK relay before the assignment clears the only
 * reference held here.
 */
#include "bridge/components/AnimatorComp.h"

#include "host/scene/Scene.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

void AnimatorComp::CustomReset(AnimatorComp& comp) {
    Host::Destroy(comp.ikListener);
    comp = {};
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
