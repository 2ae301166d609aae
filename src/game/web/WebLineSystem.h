#pragma once

#include "bridge/components/TransformComp.h"
#include "game/SharedData.h"
#include "game/components/PlayerComp.h"

namespace KorvanGame::Systems {

/// Draws the webs that have landed, from their hands to their platforms.
class WebLineSystem : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(playerFilter, levelState); }
    void Update() override;

private:
    void HandleLineRenderersWithCollider();

    Filter<PlayerComp, Bridge::TransformComp>* playerFilter = nullptr;
    LevelState* levelState = nullptr;
};

} // namespace KorvanGame::Systems
