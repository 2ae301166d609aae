#pragma once

namespace Host {
class ComponentTypes;
}

namespace Korvan::Tween {

/// Lets content name the tween demo's controller, and the behaviours of the layers below.
void RegisterTweenComponents(Host::ComponentTypes& types);

} // namespace Korvan::Tween
