#pragma once

#include "bridge/relays/IKListenerMono.h"
#include "ecs/storage/ComponentMarkers.h"
#include "host/animation/Animator.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// Removing it destroys the relay, whose listeners must not outlive the systems that added them.
struct AnimatorComp : Ecs::IComponentCustomReset<AnimatorComp> {
    Host::Ref<Host::Animator> animator;
    /// Set only if the author asked for it.
    Host::Ref<IKListenerMono> ikListener;

    static void CustomReset(AnimatorComp& comp);
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
