#pragma once

namespace Host {
class ComponentTypes;
}

namespace KorvanGame {

/// Adds every behaviour that the game's content may name, those of the layers below included.
void RegisterGameComponents(Host::ComponentTypes& types);

} // namespace KorvanGame
