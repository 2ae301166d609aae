/*
 * Records each type twice: as a bit for fast matching and in a list that keeps the order.
 */
#include "ecs/world/FilterMask.h"

#include <algorithm>

namespace Korvan::Ecs {

FilterMask& FilterMask::Include(int poolIdx) {
    WordOf(poolIdx).included |= std::uint32_t{1} << (poolIdx & BitSet::BitSize);
    // Including a type again leaves the bits alone but lists it twice, giving the filter a second
    // column.
    includedCompPoolIdxList.push_back(poolIdx);
    return *this;
}

FilterMask& FilterMask::Exclude(int poolIdx) {
    WordOf(poolIdx).excluded |= std::uint32_t{1} << (poolIdx & BitSet::BitSize);
    excludedCompPoolIdxList.push_back(poolIdx);
    return *this;
}

FilterMask::MaskWord& FilterMask::WordOf(int poolIdx) {
    if (poolIdx < 0)
        RaiseIndexOutOfRange(poolIdx, 0);
    const int word = poolIdx >> BitSet::ByteSize;
    const auto found = std::ranges::find(words, word, &MaskWord::word);
    // The reference lasts only until another word is appended.
    return found != words.end() ? *found : words.emplace_back(MaskWord{word});
}

} // namespace Korvan::Ecs
