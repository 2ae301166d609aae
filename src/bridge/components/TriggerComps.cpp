/*
 * Destroys the relay with its component, and clears the reference so that the component keeps
 * none.
 */
#include "bridge/components/TriggerComps.h"

#include "host/scene/Scene.h"

#include <utility>

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

void TriggerComp::CustomReset(TriggerComp& comp) {
    Host::Destroy(std::exchange(comp.triggerMono, nullptr));
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
