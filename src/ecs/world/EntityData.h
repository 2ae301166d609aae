#pragma once

#include "ecs/storage/BitSet.h"
#include "ecs/storage/ComponentPoolIdx.h"
#include "ecs/storage/DynamicArray.h"
#include "ecs/world/Entity.h"

namespace Korvan::Ecs {

/// A world's record of one entity slot. Its containers serve every entity that takes the slot.
struct EntityData {
    /// The entry of `components` for a component type, or null.
    const ComponentIdx* FindComponent(int poolIdx) const {
        for (const ComponentIdx& component : components) {
            if (component.poolIdx == poolIdx)
                return &component;
        }
        return nullptr;
    }

    std::string ToString() const { return Entity(idx, generationId, WorldRef()).ToString(); }

    int idx = 0;
    /// Rises each time the slot's entity is destroyed.
    int generationId = 0;
    DynamicArray<ComponentIdx> components;
    /// The filters that hold the entity, or will when their walks end.
    DynamicArray<int> filterIdxList;
    BitSet componentMask;
};

} // namespace Korvan::Ecs
