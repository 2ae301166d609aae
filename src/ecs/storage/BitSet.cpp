/*
 * Fills whole words without changing the length; only Grow adds words, and those start at zero.
 */
#include "ecs/storage/BitSet.h"

#include <algorithm>

namespace Korvan::Ecs {

void BitSet::SetAll() {
    std::ranges::fill(bits, ~std::uint32_t{0});
}

void BitSet::ClearAll() {
    std::ranges::fill(bits, 0);
}

void BitSet::Grow(std::size_t length) {
    bits.resize(length);
}

} // namespace Korvan::Ecs
