#pragma once

namespace Host {
class ComponentTypes;
}

namespace KorvanLib {

/// Adds the library's behaviours to those that content may name.
void RegisterLibComponents(Host::ComponentTypes& types);

} // namespace KorvanLib
