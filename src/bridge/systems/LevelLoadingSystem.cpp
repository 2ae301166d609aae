/*
 * Gathers the scene's entity bindings and creates their entities in one call, passing a list with
 * one entity slot for each binding.
 */
#include "bridge/systems/LevelLoadingSystem.h"

#include "bridge/SceneObjectEntity.h"
#include "host/scene/Scene.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

void LevelLoadingSystem::Awake() {
    const auto bindings = Host::FindComponents<SceneObjectEntity>();
    std::vector<Ecs::Entity> entities(bindings.size());
    SceneObjectEntity::CreateEntityRecursive(*world, bindings, entities);
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
