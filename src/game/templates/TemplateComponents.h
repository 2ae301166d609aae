#pragma once

namespace Host {
class ComponentTypes;
}

namespace KorvanGame::Templates {

/// Adds the behaviours of the level building blocks to those that content may name.
void RegisterTemplateComponents(Host::ComponentTypes& types);

} // namespace KorvanGame::Templates
