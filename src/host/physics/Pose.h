#pragma once

#include "host/scene/Transform.h"

namespace Host {

/// A position and a rotation, without a scale. `a * b` places b, which is given in a's space.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
};

inline Pose Inverse(const Pose& pose) {
    const Quat back = Inverse(pose.rotation);
    return {back * -pose.position, back};
}

inline Pose Blend(const Pose& from, const Pose& to, float t) {
    return t >= 1 ? to : Pose{Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

/// The axis of the shortest turn from one rotation to another, times its radians.
inline Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * Inverse(from);
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * Sign(turn.w);
    const float sine = Length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(turn.w)) / sine) : Vec3();
}

} // namespace Host
