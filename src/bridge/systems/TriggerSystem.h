#pragma once

#include "bridge/components/TriggerComps.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Replaces the last update's trigger events with what the relays have recorded since.
class TriggerSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    Ecs::Filter<TriggerComp>* triggers = nullptr;
    Ecs::Filter<TriggerEnteredEventComp>* triggerEnteredEvents = nullptr;
    Ecs::Filter<TriggerExitEventComp>* triggerExitEvents = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
