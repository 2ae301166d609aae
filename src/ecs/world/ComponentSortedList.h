#pragma once

#include "ecs/storage/UniqueIdDic.h"
#include "ecs/world/EntityData.h"
#include "ecs/world/FilterMask.h"

#include <vector>

namespace Korvan::Ecs {

/// A filter's members: one row each, holding the entity and the pool slot of every included component, so that
/// reading a component by position needs no search. Rows are checked against the capacity, not against the count.
class ComponentSortedList {
public:
    /// The pools of the included types must exist.
    ComponentSortedList(const World& world, int initSize, const FilterMask& filterMask);

    /// Appends the row of an entity that has none, from the world's record of its slot.
    void AddEntity(Entity entity);

    /// As AddEntity, from the record at hand.
    void AddEntity(Entity entity, const EntityData& data);

    /// Moves the last row into the entity's. Raises IndexOutOfRangeError if it has none.
    void RemoveEntity(Entity removedEntity);

    int NumberOfEntities() const { return entities.numberOfItems; }
    Entity GetEntity(int entityOrder) const { return entities[entityOrder]; }

    /// -1 in the column of a tag; in any other, a slot that lies inside the column's pool.
    int GetComponentIdx(int entityOrder, int componentOrder) const {
        CheckIndex(componentOrder, nComponents);
        return Row(entityOrder, nComponents)[componentOrder];
    }

    /// The slots of a row. Walks are markedly faster when the number of columns is a constant of the caller's.
    const int* Row(int entityOrder, int columns) const {
        const int* rows = componentIdxList.data();
        CheckIndex(entityOrder, entities.Capacity());
        return rows + entityOrder * columns;
    }

private:
    const World& world;
    /// The component type of each column, or -1 for a tag, which has no slot of its own.
    const std::vector<int> columnPoolIdx;
    const int nComponents;
    /// From an entity's index to its row.
    UniqueIdDic<int> entityOrderMap{-1, 64};
    DynamicArray<Entity> entities;
    std::vector<int> componentIdxList;
};

} // namespace Korvan::Ecs
