#pragma once

#include "ecs/storage/UniqueIdDic.h"
#include "ecs/world/FilterBase.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Korvan::Ecs {

/// A filter type as a value: its identity, and how to make one.
struct FilterType {
    template <class F>
    static FilterType Of() {
        return {typeid(F),
                [](World& world, int filterIdx) { return std::unique_ptr<Filter<>>(new F(world, filterIdx)); }};
    }

    const std::type_info& id;
    std::unique_ptr<Filter<>> (*create)(World& world, int filterIdx);
};

/// A world's index of its filters, by the component types they mention and by their own type.
class FilterMap {
public:
    using FilterList = std::vector<Filter<>*>;

    FilterMap();

    /// Raises DuplicateKeyError if there is a filter of that type already.
    void AddFilter(Filter<>& filter);

    /// In the order of registration.
    const FilterList& GetFiltersIncluded(int componentIdx) const { return filterIncludeMap.Get(componentIdx); }
    const FilterList& GetFiltersExcluded(int componentIdx) const { return filterExcludedMap.Get(componentIdx); }

    /// The filter of exactly that type, or null.
    Filter<>* GetFilterByType(const std::type_info& type) const;

private:
    UniqueIdDic<FilterList> filterIncludeMap;
    UniqueIdDic<FilterList> filterExcludedMap;
    FilterList filters;
};

} // namespace Korvan::Ecs
