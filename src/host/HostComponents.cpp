#include "host/HostComponents.h"

#include "host/animation/Animator.h"
#include "host/content/ComponentTypes.h"

namespace Host {

void RegisterHostComponents([[maybe_unused]] ComponentTypes& types) {
    // Physics

    // Animation
    types.Add<Animator>();

    // Drawing

    // UI

    // Navigation
}

} // namespace Host
