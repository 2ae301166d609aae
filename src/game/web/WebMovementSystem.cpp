/*
 * Resets the damping of the rigid bodies below each player every frame, even once the level is
 * over, and advances shots only until then.
 */
#include "game/web/WebMovementSystem.h"

namespace KorvanGame::Systems {

void WebMovementSystem::Update() {
    HandlePlayerDrag();
    if (!levelState->IsLevelOver())
        AdvanceShots();
}

void WebMovementSystem::HandlePlayerDrag() {
    for (int i : *playerFilter) {
        PlayerComp& player = playerFilter->Get1(i);
        // One held web is enough to damp the whole body.
        const bool swinging = player.IsHolding(true) || player.IsHolding(false);
        playerFilter->Get2(i).transform->GetSceneObject().ForEachComponentInChildren<Host::RigidBody>(
            [&](Host::RigidBody& body) {
                body.SetDrag(swinging ? 5 : 0);
                body.SetAngularDrag(swinging ? 10 : 0.05f);
            });
    }
}

} // namespace KorvanGame::Systems
