/*
 * Builds the slot table beside a filter's entities and regrows it, while the header adds and
 * removes rows inline.
 */
#include "ecs/world/ComponentSortedList.h"

#include "ecs/world/World.h"

namespace Korvan::Ecs {
namespace {

std::vector<int> ColumnPoolIdx(const World& world, const FilterMask& filterMask) {
    std::vector<int> columns = filterMask.IncludedCompPoolIdxList();
    for (int& poolIdx : columns) {
        // The column stays, marked -1, so that column positions keep matching the mask's order.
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

void ComponentSortedList::GrowSlots() {
    // Runs once `entities` has grown: with 3 columns, room for 64 entities gives 192 slots.
    componentIdxList.resize(entities.Capacity() * nComponents);
}

} // namespace Korvan::Ecs
