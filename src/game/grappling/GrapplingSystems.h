/*
 * Adapts the shared web input, movement and line systems to grappling. The two sides meet through
 * phase components: the input system begins a turn as a RotateCompG, and the movement system
 * advances that and the later phases.
 */
#pragma once

#include "game/grappling/GrapplingPhases.h"
#include "game/web/WebInputSystem.h"
#include "game/web/WebLineSystem.h"
#include "game/web/WebMovementSystem.h"

namespace KorvanGame::Systems::GrapplingSystems {

/// Ignores presses while a tip is on its way back to a hand.
class GrapplingInputSystem final : public WebInputSystem {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void BeginTurn(Entity player, const Turn& turn) override;

    // Update asks only whether this is empty, so one returning tip holds back the input for both
    // hands.
    Filter<BackToTheHandCompG>* backToTheHandFilter = nullptr;
};

class GrapplingMovementSystem final : public WebMovementSystem {
public:
    void Fields(Ecs::FieldVisitor& visit) override;

private:
    void AdvanceShots() override;

    // AdvanceShots works through these filters in the order they are declared, turns first and
    // returning tips last.
    PhaseFilter<RotateCompG>* rotatePlayerFilter = nullptr;
    PhaseFilter<MoveCompG>* movingPlayerFilter = nullptr;
    PhaseFilter<MoveCompWithActionG>* movingJointPlatformFilter = nullptr;
    PhaseFilter<TakeDownEnemyCompG>* takeDownEnemyFilter = nullptr;
    PhaseFilter<EnemyHitCompG>* playerHitEnemyFilter = nullptr;
    PhaseFilter<BackToTheHandCompG>* backToTheHandFilter = nullptr;
};

class GrapplingLineRendererSystem final : public WebLineSystem {};

} // namespace KorvanGame::Systems::GrapplingSystems
