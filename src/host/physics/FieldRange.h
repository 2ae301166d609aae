#pragma once

#include "host/math/Geometry.h"
#include "host/scene/Transform.h"

#include <cmath>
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

/// Raises `std::invalid_argument` when `bounds` reach past `WorldReach`, also for NaN and infinity.
inline void RequireInWorld(const char* what, const Bounds& bounds) {
    float reach = 0;
    for (const Vec3& corner : {bounds.Min(), bounds.Max()})
        for (int axis = 0; axis < 3; ++axis)
            if (const float distance = std::abs(corner[axis]); std::isnan(distance) || distance > reach)
                reach = distance;
    if (reach <= WorldReach)
        return;
    char message[160];
    std::snprintf(message, sizeof message,
                  "%s would reach %g from the middle of the world; the physics holds nothing past %g", what, reach,
                  WorldReach);
    throw std::invalid_argument(message);
}

inline void RequireInWorld(const char* what, Vec3 point) {
    RequireInWorld(what, Bounds{point, Vec3()});
}

} // namespace Host
