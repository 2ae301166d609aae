#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/System.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Binds every active `SceneObjectEntity` of the scene as one batch, in hierarchy order. Add it first.
class LevelLoadingSystem final : public Ecs::System {
public:
    void Awake() override;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
