#include "host/math/Vector.h"

namespace Host {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    if (distance == 0 || distance <= maxDistance)
        return to;
    return from + (to - from) / distance * maxDistance;
}

float Angle(Vec3 from, Vec3 to) {
    // Adding 0 turns a dot product of -0 into +0, for which atan2 gives 0 and not half a turn.
    return std::atan2(Length(Cross(from, to)), Dot(from, to) + 0.0f) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::Forward);
}

} // namespace Host
