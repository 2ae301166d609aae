/*
 * Compares vectors and rotations within a tolerance and prints them readably when a test fails.
 * The argument's type picks the `Near`: distance for vectors, degrees for quaternions. The
 * printers stand in `glm` because GoogleTest finds `PrintTo` by argument-dependent lookup, in the
 * namespace of the printed type.
 */
#pragma once

#include "host/math/Quaternion.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

template <length_t N>
void PrintTo(const Host::Vec<N>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < N; ++axis)
        *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}

inline void PrintTo(const quat& rotation, std::ostream* out) {
    *out << "(w " << rotation.w << ", " << rotation.x << ", " << rotation.y << ", " << rotation.z << ")";
}

} // namespace glm

MATCHER_P2(IsWithinDistance, expected, tolerance, "") {
    return Host::Distance(arg, expected) <= tolerance;
}

MATCHER_P2(IsWithinDegrees, expected, tolerance, "") {
    return Host::Angle(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(position, Near(Vec3(1, 2, 3)))`
template <glm::length_t N>
auto Near(Host::Vec<N> expected, float tolerance = 0.0001f) {
    return IsWithinDistance(expected, tolerance);
}

inline auto Near(Host::Quat expected, float degrees = 0.01f) {
    return IsWithinDegrees(expected, degrees);
}
