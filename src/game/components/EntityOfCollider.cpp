/*
 * Resolves physics colliders to the entities bound to their scene objects, and picks the player
 * out of the colliders that a trigger reports.
 */
#include "game/components/EntityOfCollider.h"

#include "bridge/SceneObjectEntity.h"
#include "game/components/PlayerComp.h"

namespace KorvanGame {

Entity EntityOf(Ref<Host::Collider> collider) {
    if (!collider)
        return Entity::Null;
    const auto binding = collider->GetSceneObject().GetComponentInParent<Bridge::SceneObjectEntity>();
    return binding ? binding->entity : Entity::Null;
}

Entity FindPlayer(const Bridge::TriggerEnteredEventComp& event) {
    // The first match ends the search, so several colliders of the player still give one entity.
    for (const Ref<Host::Collider> collider : event.colliders)
        if (const Entity entity = EntityOf(collider); entity.IsAlive() && entity.HasComponent<PlayerComp>())
            return entity;
    return Entity::Null;
}

} // namespace KorvanGame
