/*
 * Ends the phases of a classic shot and begins the next. A turn leads to one of three flights, by
 * the kind of target; an enemy flight leads on to the pull, while the other two begin no further
 * phase here. Each FinishFunction acts only if MarkFinished returns true, and removes its own
 * component last, because the steps before it still use that component's fields.
 */
#include "game/classic/ClassicPhases.h"

#include "bridge/EntityExtensions.h"
#include "game/components/EnemyComp.h"
#include "game/constants/Constants.h"
#include "host/scene/Scene.h"

using Bridge::GetTransform;

namespace KorvanGame::inline Components {

void RotateComp::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    const ShotPhase flight = Next(Constants::ThrowWebTime);
    // The targets are tried in this order, and the first one alive wins. Its position is taken now
    // as the flight's destination. If none is alive, the turn ends without a flight.
    if (platformEntity.IsAlive())
        BeginPhase(e, MoveComp{{flight, GetTransform(platformEntity).Position(), platformEntity}});
    else if (webButtonEntity.IsAlive())
        BeginPhase(e, MoveCompWithAction{{flight, GetTransform(webButtonEntity).Position(), webButtonEntity}});
    else if (enemyEntity.IsAlive())
        BeginPhase(e, TakeDownEnemyComp{{flight, enemyEntity.GetComponent<EnemyComp>().HeadPosition(), enemyEntity}});
    e.RemoveComponent<RotateComp>();
}

void MoveComp::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    Land(e);
    e.RemoveComponent<MoveComp>();
}

void MoveCompWithAction::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    RestHand(e);
    Host::Destroy(webRenderer->GetSceneObject());
    PullLever();
    e.RemoveComponent<MoveCompWithAction>();
}

void TakeDownEnemyComp::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    // The web is not destroyed here: EnemyHitComp goes on drawing it to the enemy's head, and its
    // FinishFunction destroys it.
    BeginPhase(e, EnemyHitComp{TakeDown(e)});
    e.RemoveComponent<TakeDownEnemyComp>();
}

void EnemyHitComp::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    RestHand(e);
    Host::Destroy(webRenderer->GetSceneObject());
    LetGo();
    e.RemoveComponent<EnemyHitComp>();
}

} // namespace KorvanGame::Components
