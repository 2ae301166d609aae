/*
 * Moves a grappling shot from phase to phase. Each phase is a component on the player, and its
 * finish function passes a `MarkFinished` check, starts what follows and removes its own
 * component. A turn leads to a flight at a platform, a lever or an enemy. The platform flight ends
 * in a landing; the other two lead back to the hand, the enemy's by way of a pull.
 */
#include "game/grappling/GrapplingPhases.h"

#include "bridge/EntityExtensions.h"
#include "game/constants/Constants.h"
#include "host/physics/Colliders.h"
#include "host/scene/Scene.h"

using namespace Host;
using Bridge::GetTransform;

namespace KorvanGame::inline Components {

Vec3 PointOnHead(const EnemyComp& enemy, const Transform& plumber, float reach) {
    const Vec3 head = enemy.HeadPosition();
    // With the head at (0, 0, 0), the tip at (0, 0, 5) and a reach of 1, this is (0, 0, 1), on the
    // tip's side of the head. The next line brings a point beyond the collider's bounds back to
    // them.
    const Vec3 outside = head - Normalized(head - plumber.Position()) * reach;
    return enemy.headRb->GetSceneObject().GetComponent<SphereCollider>()->ClosestPointOnBounds(outside);
}

void RotateCompG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    Transform& plumber = e.GetComponent<PlayerComp>().Plumber(isLeft);
    // Frees the tip from the hand's movement during the flight; `StowPlumber` attaches it again.
    plumber.SetParent(nullptr);
    const ShotPhase flight = Next(Constants::ThrowWebTime);
    // The first living target decides, platform before lever before enemy. With none alive, no
    // flight begins and the turn just ends.
    if (platformEntity.IsAlive()) {
        BeginPhase(e, MoveCompG{{flight, GetTransform(platformEntity).Position(), platformEntity}, plumber});
    } else if (webButtonEntity.IsAlive()) {
        BeginPhase(e, MoveCompWithActionG{{flight, GetTransform(webButtonEntity).Position(), webButtonEntity}});
    } else if (enemyEntity.IsAlive()) {
        const Vec3 destination = PointOnHead(enemyEntity.GetComponent<EnemyComp>(), plumber, 1);
        BeginPhase(e, TakeDownEnemyCompG{{flight, destination, enemyEntity}});
    }
    // Comes last, because this object is the removed component and its fields must not be read
    // afterwards.
    e.RemoveComponent<RotateCompG>();
}

void MoveCompG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    if (webRenderer) {
        const PlayerComp& player = e.GetComponent<PlayerComp>();
        // The hand's previous shot may have ended during this flight, and put the tip back under the hand.
        plumberTransform->SetParent(nullptr);
        // The line's end is set one unit short of the target, so the tip points away from the
        // hand: from a hand at (0, 0, 0) to a target at (0, 0, 5), the line ends at (0, 0, 4) and
        // the tip faces (0, 0, 1).
        player.UpdatePlumber(isLeft, destPos - Normalized(destPos - player.Hand(isLeft).Position()), destPos);
    }
    Land(e);
    e.RemoveComponent<MoveCompG>();
}

void MoveCompWithActionG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    BeginPhase(e, BackToTheHandCompG{Next(Constants::BackToTheHandTime), destPos});
    PullLever();
    e.RemoveComponent<MoveCompWithActionG>();
}

void TakeDownEnemyCompG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    BeginPhase(e, EnemyHitCompG{TakeDown(e)});
    e.RemoveComponent<TakeDownEnemyCompG>();
}

void EnemyHitCompG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    // The way back starts from where the head is now, not from where it was hit.
    const Vec3 head = enemyEntity.GetComponent<EnemyComp>().HeadPosition();
    BeginPhase(e, BackToTheHandCompG{Next(Constants::BackToTheHandTime), head});
    LetGo();
    e.RemoveComponent<EnemyHitCompG>();
}

void BackToTheHandCompG::FinishFunction(Entity e) {
    if (!MarkFinished())
        return;
    RestHand(e);
    // Sets the exact stored pose, wherever the flight left the tip.
    e.GetComponent<PlayerComp>().StowPlumber(isLeft);
    Destroy(webRenderer->GetSceneObject());
    e.RemoveComponent<BackToTheHandCompG>();
}

} // namespace KorvanGame::Components
