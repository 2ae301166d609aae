#pragma once

#include "ecs/storage/BitSet.h"
#include "ecs/storage/ComponentPoolIdx.h"

#include <cstdint>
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

    /// A negative index raises IndexOutOfRangeError.
    FilterMask& Include(int poolIdx);
    FilterMask& Exclude(int poolIdx);

    /// Whether a component mask has every included type and none of the excluded ones. Raises ArgumentNullError
    /// without a mask.
    bool CompareCompMask(const BitSet* compMask) const {
        if (!compMask)
            RaiseArgumentNull("other");
        for (const MaskWord& word : words) {
            const std::uint32_t present = compMask->Word(word.word);
            if ((present & word.included) != word.included || (present & word.excluded) != 0)
                return false;
        }
        return true;
    }

    /// In the order added, which is the order of the filter's columns.
    const std::vector<int>& IncludedCompPoolIdxList() const { return includedCompPoolIdxList; }
    const std::vector<int>& ExcludedCompPoolIdxList() const { return excludedCompPoolIdxList; }

private:
    /// The types of one word of a component mask that the mask mentions.
    struct MaskWord {
        int word = 0;
        std::uint32_t included = 0;
        std::uint32_t excluded = 0;
    };

    MaskWord& WordOf(int poolIdx);

    // Every world tests each filter that a component's type concerns, when one is added or removed: so only the words
    // that matter are kept, and both sides of a word are tested at once.
    std::vector<MaskWord> words;
    std::vector<int> includedCompPoolIdxList;
    std::vector<int> excludedCompPoolIdxList;
};

} // namespace Korvan::Ecs
