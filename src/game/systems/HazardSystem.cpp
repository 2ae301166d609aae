/*
 * Kills a player who enters a hazard's trigger, by the Kill of the base class.
 */
#include "game/systems/HazardSystem.h"

#include "game/components/EntityOfCollider.h"

namespace KorvanGame::Systems {

void HazardSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(triggeredHazardFilter);
    DeadlySystem::Fields(visit);
}

void HazardSystem::Update() {
    // Without this a player already flying to the hostage could still be killed.
    if (levelState->IsLevelOver())
        return;
    for (int i : *triggeredHazardFilter)
        if (const Entity player = FindPlayer(triggeredHazardFilter->Get2(i)); player.IsAlive())
            Kill(player, /*hitEffectScale=*/1.5f);
}

} // namespace KorvanGame::Systems
