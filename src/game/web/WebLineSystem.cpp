/*
 * Keeps each held web's line and collider stretched between the current positions of hand and
 * platform, once a frame until the level is over.
 */
#include "game/web/WebLineSystem.h"

namespace KorvanGame::Systems {

void WebLineSystem::Update() {
    if (!levelState->IsLevelOver())
        HandleLineRenderersWithCollider();
}

void WebLineSystem::HandleLineRenderersWithCollider() {
    for (int i : *playerFilter) {
        PlayerComp& player = playerFilter->Get1(i);
        for (const bool isLeft : {true, false}) {
            // Must come before the web and its platform are dereferenced below.
            if (!player.IsHolding(isLeft))
                continue;
            WebRendererMono& web = *player.LastWeb(isLeft);
            const Vec3 hand = player.Hand(isLeft).Position();
            const Vec3 platform = web.connectedPlatform->Position();
            web.UpdateLineAfterHit(hand, platform);
            web.FitCollider(hand, platform);
        }
    }
}

} // namespace KorvanGame::Systems
