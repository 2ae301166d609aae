#pragma once

#include "ecs/world/Entity.h"
#include "host/scene/Behaviour.h"

namespace Korvan::EcsEngineDebug {

/// Pins an entity to a scene object, where a debugger can find it.
class DebugEntityMono final : public Host::Behaviour {
public:
    Ecs::Entity entity;
};

} // namespace Korvan::EcsEngineDebug
