#include "ecs/world/ComponentSortedList.h"

#include "ecs/world/World.h"

#include <algorithm>

namespace Korvan::Ecs {

ComponentSortedList::ComponentSortedList(const World& world, int initSize, const FilterMask& filterMask)
    : world(world), componentPoolIdxMap(filterMask.IncludedCompPoolIdxList()),
      nComponents(static_cast<int>(componentPoolIdxMap.size())), entities(initSize),
      componentIdxList(initSize * nComponents) {}

void ComponentSortedList::AddEntity(Entity entity) {
    const int row = entities.numberOfItems;
    const bool wasFull = row == entities.Capacity();
    entities.Add() = entity;
    if (wasFull)
        componentIdxList.resize(entities.Capacity() * nComponents);

    // A queued addition can find the component gone again. Its removal is queued too, but the row lingers past the
    // count, where it can still be read: so it gets slot 0.
    int* slot = componentIdxList.data() + row * nComponents;
    for (const int poolIdx : componentPoolIdxMap)
        *slot++ = world.IsDataIgnored(poolIdx) ? -1 : std::max(world.GetComponentIdx(entity, poolIdx), 0);
    entityOrderMap.Set(entity.idx) = row;
}

void ComponentSortedList::RemoveEntity(Entity removedEntity) {
    const int row = entityOrderMap.Get(removedEntity.idx);
    if (row < 0 || entities[row].idx != removedEntity.idx)
        RaiseIndexOutOfRange(-1, entities.numberOfItems);

    entities.RemoveAt(row);
    int* gap = componentIdxList.data() + row * nComponents;
    const int* last = componentIdxList.data() + entities.numberOfItems * nComponents;
    for (int column = 0; column < nComponents; ++column)
        gap[column] = last[column];
    entityOrderMap.Set(entities[row].idx) = row;
    entityOrderMap.Remove(removedEntity.idx);
}

} // namespace Korvan::Ecs
