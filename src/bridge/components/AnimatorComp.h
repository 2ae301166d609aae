#pragma once

#include "bridge/relays/IKListenerMono.h"
#include "host/animation/Animator.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

struct AnimatorComp {
    Host::Ref<Host::Animator> animator;
    /// Set only if the author asked for it.
    Host::Ref<IKListenerMono> ikListener;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
