#pragma once

#include "bridge/components/TriggerComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/systems/DeadlySystem.h"

namespace KorvanGame::Systems {

/// A hazard kills at once, unless the level is already over.
class HazardSystem final : public DeadlySystem {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    Filter<HazardComp, Bridge::TriggerEnteredEventComp>* triggeredHazardFilter = nullptr;
};

} // namespace KorvanGame::Systems
