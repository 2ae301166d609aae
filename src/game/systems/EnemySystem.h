#pragma once

#include "bridge/components/AnimatorComp.h"
#include "bridge/components/TransformComp.h"
#include "bridge/components/TriggerComps.h"
#include "game/components/EnemyComp.h"
#include "game/systems/DeadlySystem.h"

namespace KorvanGame::Systems {

/// An enemy strikes once at a player who comes near, and the blow kills a moment later. Nothing stops it: not the end
/// of the level, and not a pause.
class EnemySystem final : public DeadlySystem {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override { HandleTriggeredEnemies(); }

private:
    void HandleTriggeredEnemies();
    void PlayerTakeHit(Entity playerEntity);

    Filter<EnemyComp, Bridge::TransformComp, Bridge::AnimatorComp, Bridge::TriggerEnteredEventComp>*
        triggeredEnemyFilter = nullptr;
};

} // namespace KorvanGame::Systems
