/*
 * Builds, compares and blends rotations. The blends and angles treat a quaternion and its negative
 * as one rotation, and many steps normalize their result, so that rounding does not build up.
 * Inverting and measuring angles count on unit length.
 */
#include "host/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Host {
namespace {

/// q and -q are the same rotation; of the two, this picks the one nearer to `from`.
Quat NearSide(Quat from, Quat to) {
    return glm::dot(from, to) < 0 ? -to : to;
}

Quat Blend(Quat from, Quat to, float t) {
    return Normalized(from * (1 - t) + NearSide(from, to) * t);
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // Zero when `forward` is zero or parallel to `up`, which leaves the roll open. For a zero
    // `forward`, the call below meets a zero cosine and cross product and returns the identity.
    if (x == Vec3(0))
        return FromToRotation(Axis::Forward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions the cross product vanishes and names no axis. Any axis square to
    // `from` will do for a half turn, so it is crossed with a world axis that it is not nearly
    // parallel to.
    if (cosine < -0.999999f)
        return AngleAxis(180, Cross(from, std::abs(from.x) < 0.9f ? Axis::Right : Axis::Up));
    // Has the direction of the half-angle quaternion without any trigonometry: at 90 degrees, w is
    // 1 and the vector part has length 1, and both normalize to 0.707.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(rotation);
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value picks the shorter way round: a turn of 270 degrees measures 90.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    return Blend(from, to, Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    to = NearSide(from, to);
    const float cosine = glm::dot(from, to);
    // Nearly equal rotations would give both sines below close to 0, and rounding could push the
    // cosine past 1, where `acos` has no result.
    if (cosine > 0.9999f)
        return Blend(from, to, t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of the angle is left out, as normalizing removes any common
    // factor.
    return Normalized(from * std::sin((1 - t) * angle) + to * std::sin(t * angle));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, `t` is 1/3. The test for 0 prevents a division by
    // zero when the limit is negative.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace Host
