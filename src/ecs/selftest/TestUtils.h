#pragma once

#include "ecs/world/Entity.h"

#include <functional>
#include <vector>

namespace Korvan::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n);

/// `modifyEntity`, if given, sees each entity before the list does.
void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity = {});

/// Destroys n of the entities, picked by the shared generator, and takes them out of the list. There must be n.
void DestroyRandomEntity(std::vector<Entity>& entities, int n);

} // namespace Korvan::Ecs::Tests::TestUtils
