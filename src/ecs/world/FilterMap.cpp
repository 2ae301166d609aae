/*
 * Files each filter under the component types of its mask, so that a change of one type leads
 * straight to the filters concerned.
 */
#include "ecs/world/FilterMap.h"

namespace Korvan::Ecs {
namespace {

constexpr int InitialComponentTypes = 128;

} // namespace

FilterMap::FilterMap() : filterIncludeMap({}, InitialComponentTypes), filterExcludedMap({}, InitialComponentTypes) {}

void FilterMap::AddFilter(Filter<>& filter) {
    // Checked before any list changes, so a duplicate leaves the map untouched.
    if (GetFilterByType(typeid(filter)))
        throw DuplicateKeyError("There is already a filter of type " + NameOf(typeid(filter)));
    for (const int poolIdx : filter.Mask().IncludedCompPoolIdxList())
        filterIncludeMap.Set(poolIdx).push_back(&filter);
    for (const int poolIdx : filter.Mask().ExcludedCompPoolIdxList())
        filterExcludedMap.Set(poolIdx).push_back(&filter);
    filters.push_back(&filter);
}

Filter<>* FilterMap::GetFilterByType(const std::type_info& type) const {
    for (Filter<>* filter : filters) {
        // Compares the dynamic type, so Filter<A> and its Exclude<B> count as two filters.
        if (typeid(*filter) == type)
            return filter;
    }
    return nullptr;
}

} // namespace Korvan::Ecs
