/*
 * Resolves a handle's world before acting on it, so that Destroy ignores a world that is gone
 * while the other changes raise.
 */
#include "ecs/world/Entity.h"

#include "ecs/world/DebugNameComp.h"
#include "ecs/world/World.h"

namespace Korvan::Ecs {

static_assert(std::is_trivially_copyable_v<Entity>);

bool Entity::IsAlive() const {
    const World* live = world;
    return live && live->IsEntityAlive(*this);
}

void Entity::Destroy() const {
    if (World* live = WorldIfAny())
        live->DestroyEntity(*this);
}

void Entity::RemoveAllComponents() const {
    LiveWorld().RemoveAllComponents(*this);
}

void Entity::SetName(std::string name) const {
    // AddComponent returns a label that already exists, so a second call renames the entity.
    AddComponent<KorvanEcsEngineIntegration::DebugNameComp>().name = std::move(name);
}

std::string Entity::ToString() const {
    return "Entity " + std::to_string(idx) + ", " + std::to_string(generationId);
}

void Entity::RaiseUnusable() const {
    // Null goes first, since a null handle has no world either and would be reported as outliving
    // one.
    if (IsNull())
        throw NullReferenceError(ToString() + " is a null handle");
    throw DeadEntityError(ToString() + (world ? " was destroyed" : " has outlived its world"));
}

} // namespace Korvan::Ecs
