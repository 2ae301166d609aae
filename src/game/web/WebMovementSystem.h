#pragma once

#include "bridge/components/TransformComp.h"
#include "game/SharedData.h"
#include "game/web/ShotPhases.h"

namespace KorvanGame::Systems {

/// Damps a player who hangs from a web and, until the level is over, has the mode advance the phases of its shots.
class WebMovementSystem : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(playerFilter, levelState); }
    void Update() final;

protected:
    template <class Phase>
    using PhaseFilter = Filter<PlayerComp, Bridge::TransformComp, Phase>;

    /// In the order of the chain, so that a phase makes its first step in the frame in which it begins.
    virtual void AdvanceShots() = 0;

    /// Advances each phase's timer and calls `step(player, phase)`, which returns whether the phase is over.
    template <class Phase, class Step>
    static void Advance(PhaseFilter<Phase>& filter, Step step) {
        for (int i : filter) {
            Phase& phase = filter.Get3(i);
            phase.timer.Update(DTime::deltaTime);
            if (step(filter.Get1(i), phase))
                phase.FinishFunction(filter.GetEntity(i));
        }
    }

    template <class TurnPhase>
    static void HandleRotatePlayers(PhaseFilter<TurnPhase>& filter) {
        for (int i : filter) {
            TurnPhase& turn = filter.Get3(i);
            turn.timer.Update(DTime::deltaTime);
            filter.Get2(i).transform->SetRotation(Host::Lerp(turn.startRot, turn.destRot, turn.timer.NormalizedTime()));
            if (turn.timer.Done())
                turn.FinishFunction(filter.GetEntity(i));
        }
    }

private:
    void HandlePlayerDrag();

    Filter<PlayerComp, Bridge::TransformComp>* playerFilter = nullptr;
    LevelState* levelState = nullptr;
};

} // namespace KorvanGame::Systems
