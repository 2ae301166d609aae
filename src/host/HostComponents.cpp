#include "host/HostComponents.h"

#include "host/content/ComponentTypes.h"

namespace Host {

void RegisterHostComponents([[maybe_unused]] ComponentTypes& types) {
    // Physics

    // Animation

    // Drawing

    // UI

    // Navigation
}

} // namespace Host
