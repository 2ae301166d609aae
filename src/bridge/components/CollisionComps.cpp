/*
 * Destroys a listener component's relay on reset, emptying the reference first so that none to a
 * destroyed relay remains.
 */
#include "bridge/components/CollisionComps.h"

#include "host/scene/Scene.h"

#include <utility>

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

void CollisionListenerComp::CustomReset(CollisionListenerComp& comp) {
    Host::Destroy(std::exchange(comp.listenerMono, nullptr));
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
