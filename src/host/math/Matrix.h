#pragma once

#include "host/math/Quaternion.h"

#include <glm/mat4x4.hpp>

namespace Host {

/// A transformation of column vectors; it starts as the identity. `a * b` applies b, then a.
using Mat4 = glm::mat4;

/// Scales, then rotates, then translates.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

Mat4 Inverse(const Mat4& matrix);

inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// Leaves the translation out.
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

} // namespace Host
