/*
 * Starts an enemy's attack animation when a player enters its trigger, and kills the player a
 * moment later. Update walks the enemies with an entry event and schedules PlayerTakeHit, which
 * ends in the Kill of the base class.
 */
#include "game/systems/EnemySystem.h"

#include "game/components/EntityOfCollider.h"
#include "game/components/HandIKComps.h"
#include "game/constants/AnimationConstants.h"

namespace KorvanGame::Systems {
namespace {

/// Seconds from the start of the attack to the blow.
constexpr float HitDelay = 0.15f;

} // namespace

void EnemySystem::Fields(Ecs::FieldVisitor& visit) {
    visit(triggeredEnemyFilter);
    // Kill reads fields of the base, which this call hands to the visitor.
    DeadlySystem::Fields(visit);
}

void EnemySystem::HandleTriggeredEnemies() {
    for (int i : *triggeredEnemyFilter) {
        const Entity player = FindPlayer(triggeredEnemyFilter->Get4(i));
        if (!player.IsAlive())
            continue;
        const Ref<Host::Animator> animator = triggeredEnemyFilter->Get3(i).animator;
        if (triggeredEnemyFilter->Get1(i).isLeftOrRight)
            AnimationConstants::characterEnemyAnimController_Play_Attack_R_0(animator);
        else
            AnimationConstants::characterEnemyAnimController_Play_Attack_L_0(animator);
        CallLater(HitDelay, [this, player] { PlayerTakeHit(player); });
        // Without its trigger the enemy does not strike again. Anything but a player has left it
        // in place.
        triggeredEnemyFilter->GetEntity(i).RemoveComponent<Bridge::TriggerComp>();
    }
}

void EnemySystem::PlayerTakeHit(Entity playerEntity) {
    playerEntity.RemoveComponent<LeftHandIKComp>();
    playerEntity.RemoveComponent<RightHandIKComp>();
    Kill(playerEntity, /*hitEffectScale=*/2);
}

} // namespace KorvanGame::Systems
