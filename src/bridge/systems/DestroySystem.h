#pragma once

#include "bridge/components/LifetimeComps.h"
#include "bridge/components/TransformComp.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Destroys entities that have left the main camera's view, and those whose time has run out.
class DestroySystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    void DestroyOutOfScreen();
    void DestroyExpired();

    Ecs::Filter<DestroyLaterComp>* destroyLaterFilter = nullptr;
    Ecs::Filter<TransformComp, DestroyOutOfScreenComp>* destroyOutOfScreenFilter = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
