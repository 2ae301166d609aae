#pragma once

#include "bridge/components/CollisionComps.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Replaces the last update's contact events with what the relays have recorded since.
class CollisionSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    Ecs::Filter<CollisionListenerComp>* listeners = nullptr;
    Ecs::Filter<OnCollisionEnterEventComp>* enterEvents = nullptr;
    Ecs::Filter<OnCollisionExitEventComp>* exitEvents = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
