/*
 * Fills a world with entities and thins them out at random, keeping the caller's list in step with
 * what is alive.
 */
#include "ecs/selftest/TestUtils.h"

#include "ecs/world/World.h"
#include "host/core/Random.h"

namespace Korvan::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n) {
    std::vector<Entity> entities;
    entities.reserve(n);
    AddNewEntities(world, entities, n);
    return entities;
}

void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity) {
    for (int i = 0; i < n; ++i) {
        const Entity entity = world.NewEntity();
        if (modifyEntity)
            modifyEntity(entity);
        entities.push_back(entity);
    }
}

void DestroyRandomEntity(std::vector<Entity>& entities, int n) {
    for (int i = 0; i < n; ++i) {
        // The list shrinks each turn, so the range must be taken from its current size.
        const int position = Host::Random::Shared().Range(0, static_cast<int>(entities.size()));
        entities.at(position).Destroy();
        // Erasing keeps the survivors in order, which FilterValueTest relies on to tell old
        // entities from new ones.
        entities.erase(entities.begin() + position);
    }
}

} // namespace Korvan::Ecs::Tests::TestUtils
