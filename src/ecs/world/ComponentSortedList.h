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

    // Adding and removing rows is inline, as the world does it for every change of a filter's members.

    /// As AddEntity, from the record at hand.
    void AddEntity(Entity entity, const EntityData& data) {
        const int row = entities.numberOfItems;
        const bool wasFull = row == entities.Capacity();
        entities.Add() = entity;
        if (wasFull) [[unlikely]]
            GrowSlots();

        // A queued addition can find the component gone again. Its removal is queued too, but the row lingers past the
        // count, where it can still be read: so it gets slot 0.
        int* slot = componentIdxList.data() + row * nComponents;
        for (const int poolIdx : columnPoolIdx) {
            if (poolIdx < 0) {
                *slot++ = -1;
            } else {
                const ComponentIdx* component = data.FindComponent(poolIdx);
                *slot++ = component ? component->idx : 0;
            }
        }
        entityOrderMap.Set(entity.idx) = row;
    }

    /// Moves the last row into the entity's. Raises IndexOutOfRangeError if it has none.
    void RemoveEntity(Entity removedEntity) {
        const int row = entityOrderMap.Get(removedEntity.idx);
        Entity* members = entities.Data();
        if (row < 0 || members[row].idx != removedEntity.idx) [[unlikely]]
            RaiseIndexOutOfRange(-1, entities.numberOfItems);

        // The map holds only rows below the count, so the last row is the one to move.
        const int last = --entities.numberOfItems;
        members[row] = members[last];
        const int columns = nComponents;
        int* gap = componentIdxList.data() + row * columns;
        const int* lastRow = componentIdxList.data() + last * columns;
        for (int column = 0; column < columns; ++column)
            gap[column] = lastRow[column];
        entityOrderMap.Set(members[row].idx) = row;
        entityOrderMap.Remove(removedEntity.idx);
    }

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
    /// Gives the slots as many rows as the entities have room for.
    void GrowSlots();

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
