/*
 * Fits the shared web systems to the classic shot: input begins a turn as a RotateComp, and
 * movement steps the classic phases that follow from it.
 */
#pragma once

#include "game/classic/ClassicPhases.h"
#include "game/web/WebInputSystem.h"
#include "game/web/WebLineSystem.h"
#include "game/web/WebMovementSystem.h"

namespace KorvanGame::Systems {

class InputSystem final : public WebInputSystem {
    // The wrapper type is what makes the shot a classic one, since RotateComp::FinishFunction goes
    // on to the classic flights.
    void BeginTurn(Entity player, const Turn& turn) override { BeginPhase(player, RotateComp{turn}); }
};

class MovementSystem final : public WebMovementSystem {
public:
    void Fields(Ecs::FieldVisitor& visit) override;

private:
    void AdvanceShots() override;

    PhaseFilter<RotateComp>* rotatePlayerFilter = nullptr;
    PhaseFilter<MoveComp>* movingPlayerFilter = nullptr;
    PhaseFilter<MoveCompWithAction>* movingJointPlatformFilter = nullptr;
    PhaseFilter<TakeDownEnemyComp>* takeDownEnemyFilter = nullptr;
    PhaseFilter<EnemyHitComp>* playerHitEnemyFilter = nullptr;
};

class LineRendererSystem final : public WebLineSystem {};

} // namespace KorvanGame::Systems
