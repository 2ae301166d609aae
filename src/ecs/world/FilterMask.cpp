#include "ecs/world/FilterMask.h"

namespace Korvan::Ecs {

FilterMask& FilterMask::Include(int poolIdx) {
    includeMask.SetBit(poolIdx);
    includedCompPoolIdxList.push_back(poolIdx);
    return *this;
}

FilterMask& FilterMask::Exclude(int poolIdx) {
    excludeMask.SetBit(poolIdx);
    excludedCompPoolIdxList.push_back(poolIdx);
    return *this;
}

} // namespace Korvan::Ecs
