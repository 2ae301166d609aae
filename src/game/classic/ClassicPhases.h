#pragma once

#include "game/web/ShotPhases.h"

/// The phases of a classic shot. The hands' tips play no part, and a web that has done its work simply vanishes.
namespace KorvanGame::inline Components {

struct RotateComp : Turn {
    void FinishFunction(Entity e);
};

struct MoveComp : PlatformFlight {
    void FinishFunction(Entity e);
};

struct MoveCompWithAction : LeverFlight {
    void FinishFunction(Entity e);
};

struct TakeDownEnemyComp : EnemyFlight {
    void FinishFunction(Entity e);
};

struct EnemyHitComp : EnemyPull {
    void FinishFunction(Entity e);
};

} // namespace KorvanGame::Components
