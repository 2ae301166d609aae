#pragma once

#include "ecs/storage/ComponentPool.h"
#include "ecs/world/Entity.h"
#include "ecs/world/EntityData.h"
#include "ecs/world/Event.h"
#include "ecs/world/FilterMap.h"

#include <memory>
#include <vector>

namespace Korvan::Ecs {

/// Entities, their components, and the filters that follow them. Entity describes the operations on one entity; here
/// they take handles of this world, and raise IndexOutOfRangeError for an index that it never gave out.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Kills all handles, but runs no hooks and no handlers: call Destroy first.
    ~World();

    /// Takes the most recently freed index, if there is one.
    Entity NewEntity();
    void DestroyEntity(Entity entity);
    bool IsEntityAlive(Entity entity) const { return DataOf(entity).generationId == entity.generationId; }

    template <class T>
    T& AddComponent(Entity entity) {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        if (LiveDataOf(entity).componentMask.IsSet(poolIdx))
            return GetComponent<T>(entity);
        ComponentPool<T>& pool = GetComponentPool<T>();
        const int slot = pool.NewComponent();
        Attach(entity, {poolIdx, slot});
        return pool.GetComponentUnchecked(slot);
    }

    template <class T>
    T& GetComponent(Entity entity) {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        const ComponentIdx* component = LiveDataOf(entity).FindComponent(poolIdx);
        if (!component)
            RaiseMissingComponent(entity, typeid(T));
        return static_cast<ComponentPool<T>&>(*componentPools[poolIdx]).GetComponentUnchecked(component->idx);
    }

    template <class T>
    bool HasComponent(Entity entity) const {
        return IsEntityAlive(entity) && DataOf(entity).componentMask.IsSet(ComponentPoolIdx<T>::PoolIdx());
    }

    template <class T>
    void RemoveComponent(Entity entity) {
        RemoveComponent(entity, ComponentPoolIdx<T>::PoolIdx());
    }

    void RemoveComponent(Entity entity, int removedComponentPoolIdx);
    void RemoveAllComponents(Entity entity);

    /// The slot of the entity's component in its pool, or -1. The handle's generation is not looked at.
    int GetComponentIdx(Entity entity, int componentPoolIdx) const {
        const ComponentIdx* component = DataOf(entity).FindComponent(componentPoolIdx);
        return component ? component->idx : -1;
    }

    /// Creates the pool on first use.
    template <class T>
    ComponentPool<T>& GetComponentPool() {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        if (!HasPool(poolIdx)) [[unlikely]]
            AddPool<T>(poolIdx);
        return static_cast<ComponentPool<T>&>(*componentPools[poolIdx]);
    }

    /// Raises MissingKeyError if the world has no pool of that type.
    bool IsDataIgnored(int componentPoolIdx) const {
        if (!HasPool(componentPoolIdx))
            RaiseMissingPool(componentPoolIdx);
        return componentPools[componentPoolIdx]->IsDataIgnored();
    }

    /// The world's one filter of a type, created on first use. A new filter is empty whatever entities exist, so ask
    /// for filters before creating any.
    Filter<>& GetFilter(FilterType filterType);

    template <class F>
    F& GetFilter() {
        return static_cast<F&>(GetFilter(FilterType::Of<F>()));
    }

    /// Raises OnDestroy, then destroys the entities that have components, by ascending index. Only the first call
    /// does anything.
    void Destroy();

    /// One record for each index ever given out, free or not.
    const DynamicArray<EntityData>& EntitiesData() const { return entitiesData; }
    const std::vector<std::unique_ptr<Filter<>>>& Filters() const { return filters; }

    Event OnDestroy;

private:
    friend class WorldRef;
    using FilterList = FilterMap::FilterList;

    const EntityData& DataOf(Entity entity) const {
        CheckIndex(entity.idx, entitiesData.numberOfItems);
        return entitiesData.Data()[entity.idx];
    }

    EntityData& LiveDataOf(Entity entity) {
        if (!IsEntityAlive(entity))
            entity.RaiseUnusable();
        return entitiesData.Data()[entity.idx];
    }

    bool HasPool(int poolIdx) const {
        return static_cast<std::size_t>(poolIdx) < componentPools.size() && componentPools[poolIdx];
    }

    // Out of line, so that finding the pool stays small enough to be inlined.
    template <class T>
    [[gnu::noinline]] void AddPool(int poolIdx) {
        AddPool(poolIdx, std::unique_ptr<IComponentPool>(new ComponentPool<T>));
    }

    void AddPool(int poolIdx, std::unique_ptr<IComponentPool> pool);
    void Attach(Entity entity, ComponentIdx component);
    void Strip(Entity entity, EntityData& data);
    /// Takes the entity out of those of `unmatched` that hold it, then into those of `candidates` that it matches.
    void Refilter(Entity entity, EntityData& data, const FilterList& unmatched, const FilterList& candidates);
    [[noreturn]] static void RaiseMissingComponent(Entity entity, const std::type_info& type);
    [[noreturn]] static void RaiseMissingPool(int poolIdx);

    WorldRef self;
    DynamicArray<EntityData> entitiesData;
    DynamicArray<int> freeEntities;
    /// By type index; null for the types that this world has not met.
    std::vector<std::unique_ptr<IComponentPool>> componentPools;
    std::vector<std::unique_ptr<Filter<>>> filters;
    FilterMap filterMap;
    /// Components taken off their entities and awaiting their reset. A stack, as a reset may strip another entity.
    DynamicArray<ComponentIdx> stripped;
    bool destroyed = false;
};

template <class T>
T& Entity::AddComponent() const {
    return LiveWorld().AddComponent<T>(*this);
}

template <class T>
T& Entity::GetComponent() const {
    return LiveWorld().GetComponent<T>(*this);
}

template <class T>
bool Entity::HasComponent() const {
    const World* live = WorldIfAny();
    return live && live->HasComponent<T>(*this);
}

template <class T>
void Entity::RemoveComponent() const {
    if (World* live = WorldIfAny())
        live->RemoveComponent<T>(*this);
}

} // namespace Korvan::Ecs
