/*
 * Keeps three views of each entity in step: its component list, its mask of component types and
 * the list of filters that hold it. Attach and RemoveComponent change one type and let Refilter
 * move the entity between filters, while Strip empties all three for DestroyEntity and
 * RemoveAllComponents. A record holds only type indexes and slots; the component data lives in the
 * pools. Indexes are reused through freeEntities, and generationId tells old handles from new
 * ones.
 */
#include "ecs/world/World.h"

#include <algorithm>
#include <string>

// Reset hooks may call back into the world. So every operation brings the record and the filters to their final state
// first, runs the hooks last, and holds no reference across one.

namespace Korvan::Ecs {
namespace {

constexpr int ComponentBufferSize = 64;
constexpr int EntityBufferSize = 128;
constexpr int FreeEntityBufferSize = 64;
constexpr int ComponentPoolSize = 64;

bool Contains(const auto& list, auto item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

// componentPools is a std::vector, so it starts as 64 null pointers, which HasPool reads as
// missing pools.
World::World()
    : self(WorldRef::Open(*this)), entitiesData(EntityBufferSize), freeEntities(FreeEntityBufferSize),
      componentPools(ComponentPoolSize), stripped(ComponentBufferSize) {}

World::~World() {
    self.Close();
}

Entity World::NewEntity() {
    if (freeEntities.numberOfItems > 0) {
        const EntityData& data = entitiesData[freeEntities[--freeEntities.numberOfItems]];
        return {data.idx, data.generationId, self};
    }
    EntityData& data = entitiesData.Add();
    data.idx = entitiesData.numberOfItems - 1;
    data.components = DynamicArray<ComponentIdx>(ComponentBufferSize);
    data.filterIdxList = DynamicArray<int>(ComponentBufferSize);
    return {data.idx, data.generationId, self};
}

void World::DestroyEntity(Entity entity) {
    if (!IsEntityAlive(entity))
        return;
    EntityData& data = LiveDataOf(entity);
    // Outdates the existing handles before any hook runs. The step goes through unsigned because
    // adding 1 to the largest int would be undefined; this way it wraps to the smallest.
    data.generationId = static_cast<int>(static_cast<unsigned>(data.generationId) + 1);
    // From here a reset hook may take this index again through NewEntity, so Strip has to be done
    // with the record before it runs the hooks.
    freeEntities.Add() = entity.idx;
    Strip(entity, data);
}

void World::RemoveComponent(Entity entity, int removedComponentPoolIdx) {
    if (!IsEntityAlive(entity))
        return;
    EntityData& data = LiveDataOf(entity);
    const ComponentIdx* component = data.FindComponent(removedComponentPoolIdx);
    if (!component)
        return;

    // Copied out first, as RemoveAt changes the list that `component` points into.
    const int slot = component->idx;
    data.components.RemoveAt(static_cast<int>(component - data.components.begin()));
    data.componentMask.ClearBit(removedComponentPoolIdx);
    // The reverse of Attach: losing a type can only break filters that include it and only satisfy
    // filters that exclude it.
    Refilter(entity, data, filterMap.GetFiltersIncluded(removedComponentPoolIdx),
             filterMap.GetFiltersExcluded(removedComponentPoolIdx));
    componentPools[removedComponentPoolIdx]->RecycleComp(slot);
}

// A dead handle raises here, where RemoveComponent and DestroyEntity just return. The generation
// stays, so the handle remains usable.
void World::RemoveAllComponents(Entity entity) {
    Strip(entity, LiveDataOf(entity));
}

Filter<>& World::GetFilter(FilterType filterType) {
    if (Filter<>* filter = filterMap.GetFilterByType(filterType.id))
        return *filter;
    // The number passed is the place the filter is about to take. Strip and Refilter find filters
    // by that index, so the list may only grow at its end.
    filters.push_back(filterType.create(*this, static_cast<int>(filters.size())));
    filterMap.AddFilter(*filters.back());
    return *filters.back();
}

void World::Destroy() {
    if (std::exchange(destroyed, true))
        return;
    OnDestroy.Raise();
    for (int i = 0; i < entitiesData.numberOfItems; ++i) {
        // Free records have no components, so this test also keeps an index from being freed
        // twice.
        if (const EntityData& data = entitiesData[i]; data.components.numberOfItems > 0)
            DestroyEntity({data.idx, data.generationId, self});
    }
}

void World::AddPool(int poolIdx, std::unique_ptr<IComponentPool> pool) {
    // Never shrinks: with 64 entries, index 70 grows the list to 71 and leaves 64 to 69 null,
    // while index 3 changes nothing.
    componentPools.resize(std::max<std::size_t>(componentPools.size(), poolIdx + 1));
    componentPools[poolIdx] = std::move(pool);
}

void World::Attach(Entity entity, ComponentIdx component) {
    EntityData& data = LiveDataOf(entity);
    data.componentMask.SetBit(component.poolIdx);
    data.components.Add() = component;
    Refilter(entity, data, filterMap.GetFiltersExcluded(component.poolIdx),
             filterMap.GetFiltersIncluded(component.poolIdx));
}

void World::Strip(Entity entity, EntityData& data) {
    for (const int filterIdx : data.filterIdxList)
        filters[filterIdx]->OnRemoveEntity(entity);

    const int first = stripped.numberOfItems;
    for (const ComponentIdx& component : data.components) {
        stripped.Add() = component;
        data.componentMask.ClearBit(component.poolIdx);
    }
    data.components.numberOfItems = 0;
    data.filterIdxList.numberOfItems = 0;

    // A hook may strip another entity, which pushes onto the same stack and pops back to `end`.
    // With two components here, the nested ones start at 2. The push may move the buffer, hence
    // the copy of each entry.
    for (int i = first, end = stripped.numberOfItems; i < end; ++i) {
        const ComponentIdx component = stripped[i];
        componentPools[component.poolIdx]->RecycleComp(component.idx);
    }
    stripped.numberOfItems = first;
}

void World::Refilter(Entity entity, EntityData& data, const FilterList& unmatched, const FilterList& candidates) {
    DynamicArray<int>& filterIdxList = data.filterIdxList;
    if (!unmatched.empty()) {
        // Backwards, so that each removal moves an entry already looked at into the gap.
        int* entries = filterIdxList.Data();
        for (int i = filterIdxList.numberOfItems - 1; i >= 0; --i) {
            Filter<>* filter = filters[entries[i]].get();
            if (Contains(unmatched, filter)) {
                filter->OnRemoveEntity(entity);
                entries[i] = entries[--filterIdxList.numberOfItems];
            }
        }
    }
    for (Filter<>* filter : candidates) {
        if (filter->IsEntityCompatible(&data.componentMask) && !Contains(filterIdxList, filter->filterIdx)) {
            filterIdxList.Add() = filter->filterIdx;
            filter->OnAddEntity(entity, data);
        }
    }
}

void World::RaiseMissingComponent(Entity entity, const std::type_info& type) {
    throw MissingKeyError(entity.ToString() + " has no component " + NameOf(type));
}

void World::RaiseMissingPool(int poolIdx) {
    throw MissingKeyError("The world has no pool for component type " + std::to_string(poolIdx));
}

} // namespace Korvan::Ecs
