#pragma once

#include "game/components/EnemyComp.h"

namespace KorvanGame::Systems {

/// Carries a downed enemy back to a depth behind the player, and holds him there as he falls. It sets only how fast his
/// bodies move in depth; how he falls across the screen is left to the simulation.
class FallBehindSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(fallingEnemyFilter); }
    void Update() override;

private:
    Filter<EnemyComp, FallBehindComp>* fallingEnemyFilter = nullptr;
};

} // namespace KorvanGame::Systems
