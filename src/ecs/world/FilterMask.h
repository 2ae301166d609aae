#pragma once

#include "ecs/storage/BitSet.h"
#include "ecs/storage/ComponentPoolIdx.h"

#include <vector>

namespace Korvan::Ecs {

/// The component types that a filter's members must have, and those they must not have.
class FilterMask {
public:
    template <class T>
    FilterMask& Include() {
        return Include(ComponentPoolIdx<T>::PoolIdx());
    }

    template <class T>
    FilterMask& Exclude() {
        return Exclude(ComponentPoolIdx<T>::PoolIdx());
    }

    FilterMask& Include(int poolIdx);
    FilterMask& Exclude(int poolIdx);

    bool CompareCompMask(const BitSet* compMask) const {
        return includeMask.IsSubsetOf(compMask) && !excludeMask.AnyMatchingBits(compMask);
    }

    /// In the order added, which is the order of the filter's columns.
    const std::vector<int>& IncludedCompPoolIdxList() const { return includedCompPoolIdxList; }
    const std::vector<int>& ExcludedCompPoolIdxList() const { return excludedCompPoolIdxList; }

private:
    BitSet includeMask;
    BitSet excludeMask;
    std::vector<int> includedCompPoolIdxList;
    std::vector<int> excludedCompPoolIdxList;
};

} // namespace Korvan::Ecs
