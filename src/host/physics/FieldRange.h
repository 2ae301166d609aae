#pragma once

#include "host/math/Vector.h"

#include <cstdio>
#include <stdexcept>

namespace Host {

/// No length, mass or strength in physics may be larger: beyond it, floats lose the scene.
inline constexpr float LargestQuantity = 100000;

/// Raises `std::invalid_argument`, also for NaN.
inline void RequireInRange(const char* name, float value, float min = 0, float max = LargestQuantity) {
    if (value >= min && value <= max)
        return;
    char message[100];
    std::snprintf(message, sizeof message, "%s must be from %g to %g", name, min, max);
    throw std::invalid_argument(message);
}

inline void RequireInRange(const char* name, Vec3 value, float min = -LargestQuantity) {
    for (int axis = 0; axis < 3; ++axis)
        RequireInRange(name, value[axis], min);
}

} // namespace Host
