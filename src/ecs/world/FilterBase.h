#pragma once

#include "ecs/world/ComponentSortedList.h"
#include "ecs/world/FilterMask.h"

namespace Korvan::Ecs {

template <class... Included>
class Filter;

/// What all filters share: the dense list of a world's entities that match a mask, read by position.
///
/// `for (int i : filter)` walks the positions and locks the filter until the loop is left, in whatever way. Meanwhile
/// the world changes at once, but this filter's rows stand still: an entity that joins is not visited, and one that
/// leaves or dies still is, with slots that were reset and may have a new owner. The changes reach the rows when the
/// outermost walk ends. A new member takes the last row, and the last row fills the gap of one that leaves.
template <>
class Filter<> {
public:
    class Enumerator;
    struct End {};

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    virtual ~Filter();

    int NumberOfEntities() const { return componentSortedList.NumberOfEntities(); }
    bool IsEmpty() const { return NumberOfEntities() == 0; }
    Entity GetEntity(int i) const { return componentSortedList.GetEntity(i); }

    /// A walk to be stepped by hand, standing before the first position.
    Enumerator GetEnumerator();
    Enumerator begin();
    End end() const { return {}; }

    const FilterMask& Mask() const { return filterMask; }
    bool IsEntityCompatible(const BitSet* componentMask) const { return filterMask.CompareCompMask(componentMask); }

    /// For the world, which alone decides who is a member.
    void OnAddEntity(Entity entity) { Apply({entity, true}); }
    void OnRemoveEntity(Entity entity) { Apply({entity, false}); }

    /// As OnAddEntity, from the entity's record, which the world has at hand.
    void OnAddEntity(Entity entity, const EntityData& data) {
        if (iteratorLock > 0)
            delayedOperations.Add() = {entity, true};
        else
            componentSortedList.AddEntity(entity, data);
    }

    /// The position among the world's filters.
    const int filterIdx;

protected:
    /// The included types are final; excluded ones may still be added to `filterMask`.
    Filter(const World& world, int filterIdx, const FilterMask& filterMask);

    FilterMask filterMask;
    ComponentSortedList componentSortedList;

private:
    struct Operation {
        Entity entity;
        bool addOperation = false;
    };

    void Apply(Operation operation) {
        if (iteratorLock > 0)
            delayedOperations.Add() = operation;
        else if (operation.addOperation)
            componentSortedList.AddEntity(operation.entity);
        else
            componentSortedList.RemoveEntity(operation.entity);
    }

    void Lock() { ++iteratorLock; }
    void Unlock();

    int iteratorLock = 0;
    DynamicArray<Operation> delayedOperations;
};

/// One walk over the positions that a filter had when the walk began. It holds the lock until disposed or destroyed.
class Filter<>::Enumerator {
public:
    Enumerator(const Enumerator&) = delete;
    Enumerator& operator=(const Enumerator&) = delete;
    ~Enumerator() noexcept(false) { Dispose(); }

    bool MoveNext() { return ++idx < numberOfEntities; }
    int Current() const { return idx; }
    void Reset() { idx = -1; }

    void Dispose() {
        if (filter)
            std::exchange(filter, nullptr)->Unlock();
    }

    int operator*() const { return idx; }
    void operator++() { ++idx; }
    bool operator!=(End) const { return idx < numberOfEntities; }

private:
    friend class Filter<>;

    Enumerator(Filter<>& filter, int idx) : filter(&filter), numberOfEntities(filter.NumberOfEntities()), idx(idx) {
        filter.Lock();
    }

    Filter<>* filter;
    const int numberOfEntities;
    int idx;
};

inline Filter<>::Enumerator Filter<>::GetEnumerator() {
    return {*this, -1};
}

inline Filter<>::Enumerator Filter<>::begin() {
    return {*this, 0};
}

} // namespace Korvan::Ecs
