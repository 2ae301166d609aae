/*
 * Registers the bridge layer's components, then the demo's controller, so one call covers both.
 */
#include "tween/TweenComponents.h"

#include "bridge/BridgeComponents.h"
#include "host/content/ComponentTypes.h"
#include "tween/TweenTestController.h"

namespace Korvan::Tween {

void RegisterTweenComponents(Host::ComponentTypes& types) {
    Bridge::RegisterBridgeComponents(types);
    types.Add<TweenTestController>();
}

} // namespace Korvan::Tween
