#pragma once

#include "ecs/world/FilterBase.h"
#include "ecs/world/World.h"

namespace Korvan::Ecs {

/// The entities that have all the included component types; `Filter<A, B>::Exclude<C>` leaves out those with a C.
/// A world has one filter of each such type (see World::GetFilter), and Filter<> tells how they are walked.
template <class... Included>
class Filter : public Filter<> {
public:
    template <class... Excluded>
    class Exclude;

    Filter(World& world, int filterIdx)
        : Filter<>(world, filterIdx, MakeMask(world)), pools{&world.GetComponentPool<Included>()...} {}

    /// The first to fifth included component of the member at position i. The reference lasts until the next addition
    /// of a component of that type to any entity of the world.
    auto& Get1(int i) const { return Get<0, Included...>(i); }
    auto& Get2(int i) const { return Get<1, Included...>(i); }
    auto& Get3(int i) const { return Get<2, Included...>(i); }
    auto& Get4(int i) const { return Get<3, Included...>(i); }
    auto& Get5(int i) const { return Get<4, Included...>(i); }

private:
    static constexpr int Columns = sizeof...(Included);

    /// Creates the pools on the way, as the rows learn from them which columns are tags.
    static FilterMask MakeMask(World& world) {
        FilterMask mask;
        ((world.GetComponentPool<Included>(), mask.Include<Included>()), ...);
        return mask;
    }

    /// Drops leading types until T is that of the column.
    template <int Column, class T, class... Later>
    auto& Get(int i) const {
        static_assert(Column < Columns, "The filter does not include that many types");
        if constexpr (Column + 1 + sizeof...(Later) > Columns) {
            return Get<Column, Later...>(i);
        } else {
            auto* pool = static_cast<ComponentPool<T>*>(pools[Column]);
            return pool->GetComponentUnchecked(componentSortedList.Row(i, Columns)[Column]);
        }
    }

    IComponentPool* const pools[Columns];
};

template <class... Included>
template <class... Excluded>
class Filter<Included...>::Exclude final : public Filter<Included...> {
public:
    Exclude(World& world, int filterIdx) : Filter<Included...>(world, filterIdx) {
        (this->filterMask.template Exclude<Excluded>(), ...);
    }
};

} // namespace Korvan::Ecs
