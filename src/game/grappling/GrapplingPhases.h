#pragma once

#include "game/components/EnemyComp.h"
#include "game/web/ShotPhases.h"

/// The phases of a grappling shot. The hand's tip flies ahead of the web, and comes back from a lever or an enemy.
namespace KorvanGame::inline Components {

struct RotateCompG : Turn {
    void FinishFunction(Entity e);
};

struct MoveCompG : PlatformFlight {
    Ref<Transform> plumberTransform;

    void FinishFunction(Entity e);
};

struct MoveCompWithActionG : LeverFlight {
    void FinishFunction(Entity e);
};

struct TakeDownEnemyCompG : EnemyFlight {
    void FinishFunction(Entity e);
};

struct EnemyHitCompG : EnemyPull {
    void FinishFunction(Entity e);
};

struct BackToTheHandCompG : ShotPhase {
    Vec3 startPos;

    void FinishFunction(Entity e);
};

/// Where a tip meets the enemy's head: `reach` from its centre toward the tip, but within its bounds.
Vec3 PointOnHead(const EnemyComp& enemy, const Transform& plumber, float reach);

} // namespace KorvanGame::Components
