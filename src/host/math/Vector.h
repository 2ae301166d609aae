#pragma once

#include "host/math/Scalar.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Host {

/// Vectors start as zero. Space is left-handed: x right, y up, z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

template <glm::length_t N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

template <glm::length_t N>
float SqrLength(Vec<N> v) {
    return Dot(v, v);
}

template <glm::length_t N>
float Length(Vec<N> v) {
    return std::sqrt(SqrLength(v));
}

template <glm::length_t N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}

/// The zero vector, never NaN, for a vector no longer than 0.00001.
template <glm::length_t N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vec<N>(0);
}

/// Goes at most `maxDistance`, and lands exactly on `to` rather than pass it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Degrees, 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);

/// Degrees, -180..180: positive when `from` x `to` does not point against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Degrees, -180..180: positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);

} // namespace Host
