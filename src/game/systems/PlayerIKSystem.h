#pragma once

#include "bridge/components/AnimatorComp.h"
#include "bridge/components/TransformComp.h"
#include "game/components/PlayerComp.h"

namespace KorvanGame::Systems {

/// Turns the hands' goals into the pose of the arms and the head. The animator's pass calls it, so it goes on while
/// the game is paused.
class PlayerIKSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(playerFilter); }
    void Awake() override;

private:
    void UpdatePlayerIK(int ikIdx);

    Filter<PlayerComp, Bridge::TransformComp, Bridge::AnimatorComp>* playerFilter = nullptr;
};

} // namespace KorvanGame::Systems
