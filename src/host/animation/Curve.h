#pragma once

#include "host/math/Vector.h"

#include <vector>

namespace Host {

/// Up to four numbers that change over time.
class Curve {
public:
    enum class Easing {
        /// Glides through the keys without overshooting any, and comes to rest where it starts, turns and ends.
        Smooth,
        Linear,
    };

    struct Key {
        float time = 0;
        Vec4 value;
    };

    /// `keys` must not be empty, and their times must rise. A curve that `wraps` is as smooth from its last key on to
    /// its first as anywhere else.
    Curve(std::vector<Key> keys, Easing easing, bool wraps);

    /// The first value holds before the first key, and the last after the last.
    Vec4 At(float time) const;

private:
    std::vector<Key> keys;
    /// One for each key; none for a linear curve.
    std::vector<Vec4> slopes;
};

} // namespace Host
