#include "ecs/world/ComponentSortedList.h"

#include "ecs/world/World.h"

namespace Korvan::Ecs {
namespace {

std::vector<int> ColumnPoolIdx(const World& world, const FilterMask& filterMask) {
    std::vector<int> columns = filterMask.IncludedCompPoolIdxList();
    for (int& poolIdx : columns) {
        if (world.IsDataIgnored(poolIdx))
            poolIdx = -1;
    }
    return columns;
}

} // namespace

ComponentSortedList::ComponentSortedList(const World& world, int initSize, const FilterMask& filterMask)
    : world(world), columnPoolIdx(ColumnPoolIdx(world, filterMask)),
      nComponents(static_cast<int>(columnPoolIdx.size())), entities(initSize),
      componentIdxList(initSize * nComponents) {}

void ComponentSortedList::AddEntity(Entity entity) {
    AddEntity(entity, world.EntitiesData()[entity.idx]);
}

void ComponentSortedList::AddEntity(Entity entity, const EntityData& data) {
    const int row = entities.numberOfItems;
    const bool wasFull = row == entities.Capacity();
    entities.Add() = entity;
    if (wasFull)
        componentIdxList.resize(entities.Capacity() * nComponents);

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

void ComponentSortedList::RemoveEntity(Entity removedEntity) {
    const int row = entityOrderMap.Get(removedEntity.idx);
    Entity* members = entities.Data();
    if (row < 0 || members[row].idx != removedEntity.idx)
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

} // namespace Korvan::Ecs
