#include "game/web/WebLineSystem.h"

#include "game/web/Aim.h"
#include "game/web/ShotPhases.h"

namespace KorvanGame::Systems {

void WebLineSystem::Update() {
    if (!levelState->IsLevelOver())
        HandleLineRenderersWithCollider();
}

void WebLineSystem::HandleLineRenderersWithCollider() {
    for (int i : *playerFilter) {
        PlayerComp& player = playerFilter->Get1(i);
        for (const bool isLeft : {true, false}) {
            if (!player.IsHolding(isLeft))
                continue;
            WebRendererMono& web = *player.LastWeb(isLeft);
            const Vec3 hand = player.Hand(isLeft).Position();
            const Vec3 platform = web.connectedPlatform->Position();
            // A swing can carry the hand behind steel, which the web would be drawn through, or the body, which its
            // spring would then press into the steel.
            if (IsSceneryInTheWay(hand, platform) ||
                IsSceneryInTheWay(player.connectedJoint->GetTransform().Position(), platform, HoldRoom)) {
                DropWeb(playerFilter->GetEntity(i), isLeft);
                continue;
            }
            web.UpdateLineAfterHit(hand, platform);
            web.FitCollider(hand, platform);
        }
    }
}

} // namespace KorvanGame::Systems
