#pragma once

namespace Korvan::Ecs {

struct ComponentPoolIdxCounter {
    /// The index that the next component type gets.
    static inline int componentCounter = 0;
};

/// The index of a component type: the key of its pools and its bit in masks. Indices are dense, handed out in order
/// of first use and shared by all worlds of the process, so nothing may depend on their values.
template <class T>
class ComponentPoolIdx {
public:
    static int PoolIdx() {
        if (poolIdx < 0) [[unlikely]]
            poolIdx = ComponentPoolIdxCounter::componentCounter++;
        return poolIdx;
    }

private:
    static inline int poolIdx = -1;
};

/// Where one component of an entity lies.
struct ComponentIdx {
    int poolIdx = 0;
    /// The slot in that pool; 0 for a tag.
    int idx = 0;
};

} // namespace Korvan::Ecs
