#pragma once

#include "bridge/Namespace.h"

namespace Host {
class ComponentTypes;
}

namespace Korvan::KorvanEcsEngineIntegration {

/// Lets content name the behaviours of the bridge and of the utility library.
void RegisterBridgeComponents(Host::ComponentTypes& types);

} // namespace Korvan::KorvanEcsEngineIntegration
