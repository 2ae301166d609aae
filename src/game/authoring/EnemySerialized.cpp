/*
 * Turns an enemy's authored fields into an EnemyComp on its entity and starts the idle animation
 * for the side he faces.
 */
#include "game/authoring/EnemySerialized.h"

#include "bridge/authoring/AnimatorSerialized.h"
#include "game/constants/AnimationConstants.h"
#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {

void EnemySerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Required("headRb", headRb);
    visit("isLeftOrRight", isLeftOrRight);
    visit("leftTriggerObject", leftTriggerObject);
    visit("rightTriggerObject", rightTriggerObject);
}

void EnemySerialized::AddComponent(Entity entity, Ecs::World&) {
    EnemyComp& enemy = entity.AddComponent<EnemyComp>();
    enemy.headRb = headRb;
    enemy.ragdollRbs = GetSceneObject().GetComponentsInChildren<Host::RigidBody>();
    enemy.isLeftOrRight = isLeftOrRight;
    // Comes after the bodies are collected and stored, so that the component is filled in when its
    // ragdoll is switched off.
    enemy.DisableRagdoll();

    // The AnimatorSerialized is used without a check, so the object has to carry one.
    const Ref<Host::Animator> animator = GetSceneObject().GetComponent<Bridge::AnimatorSerialized>()->animator;
    if (isLeftOrRight)
        AnimationConstants::characterEnemyAnimController_Play_Idle_R_0(animator);
    else
        AnimationConstants::characterEnemyAnimController_Play_Idle_L_0(animator);
}

} // namespace KorvanGame::SerializedComponents
