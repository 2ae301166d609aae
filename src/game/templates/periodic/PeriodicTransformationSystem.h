#pragma once

#include "bridge/components/RigidbodyComp.h"
#include "bridge/components/TransformComp.h"
#include "ecs/Ecs.h"
#include "game/templates/periodic/PeriodicComps.h"

/// Moves and turns the periodic movers, but for those with a rigid body. Add it after `LevelLoadingSystem`.
class PeriodicTransformationSystem final : public Korvan::Ecs::System {
public:
    void Fields(Korvan::Ecs::FieldVisitor& visit) override { visit(translateFilter, rotationFilter); }
    void Update() override;

private:
    template <class Mover>
    using Movers = typename Korvan::Ecs::Filter<Bridge::TransformComp, Mover>::template Exclude<Bridge::RigidbodyComp>;

    Movers<KorvanGame::Templates::PeriodicMovement::PeriodicTranslateComp>* translateFilter = nullptr;
    Movers<KorvanGame::Templates::PeriodicMovement::PeriodicRotateComp>* rotationFilter = nullptr;
};
