/*
 * Sets up a filter's storage and, when its outermost walk ends, replays the membership changes
 * queued meanwhile.
 */
#include "ecs/world/FilterBase.h"

namespace Korvan::Ecs {
namespace {

constexpr int InitialRows = 32;
constexpr int InitialDelayedOperations = 10;

} // namespace

Filter<>::Filter(const World& world, int filterIdx, const FilterMask& filterMask)
    : filterIdx(filterIdx), filterMask(filterMask), componentSortedList(world, InitialRows, filterMask),
      delayedOperations(InitialDelayedOperations) {}

Filter<>::~Filter() = default;

void Filter<>::Unlock() {
    if (--iteratorLock > 0)
        return;
    // With the lock at 0, Apply changes the rows instead of queueing again, in the order the
    // changes came.
    const int count = std::exchange(delayedOperations.numberOfItems, 0);
    for (int i = 0; i < count; ++i)
        Apply(delayedOperations[i]);
}

} // namespace Korvan::Ecs
