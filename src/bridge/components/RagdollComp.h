/*
 * Ties an entity to its `RagdollMono` by reference, with no custom reset.
 */
#pragma once

#include "bridge/RagdollMono.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

struct RagdollComp {
    Host::Ref<RagdollMono> ragdollMono;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
