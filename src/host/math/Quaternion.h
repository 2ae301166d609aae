#pragma once

#include "host/math/Vector.h"

#include <glm/ext/quaternion_float.hpp>

namespace Host {

/// A rotation; it starts as the identity. The constructor takes w first. `a * b` turns by b, then by a.
using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// `axis` need not be of unit length; a zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

/// Turns +z to `forward`, with +y as near to `up` as can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest turn that takes the direction `from` to the direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Inverse(Quat rotation);

/// The identity for the zero quaternion.
Quat Normalized(Quat rotation);

/// Degrees, 0..180.
float Angle(Quat a, Quat b);

/// Normalized linear interpolation, the short way round; `t` is clamped to 0..1.
Quat Lerp(Quat from, Quat to, float t);

/// Interpolation at a steady speed, the short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);

/// Turns by at most `maxDegrees`, and lands exactly on `to` rather than pass it.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Host
