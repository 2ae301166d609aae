#pragma once

namespace Host {

class ComponentTypes;

/// Adds the host's own components. The engine does this by itself.
void RegisterHostComponents(ComponentTypes& types);

} // namespace Host
