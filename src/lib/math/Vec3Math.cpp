#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanLib::Math::Vec3Math {
namespace {

Vec3 RayToPointAt(const Ray& ray, int axis, float coordinate) {
    return ray.origin + ray.direction * ((ray.origin[axis] - coordinate) / -ray.direction[axis]);
}

} // namespace

Vec3 RayToPointAtX(const Ray& ray, float x) {
    return RayToPointAt(ray, 0, x);
}

Vec3 RayToPointAtY(const Ray& ray, float y) {
    return RayToPointAt(ray, 1, y);
}

Vec3 RayToPointAtZ(const Ray& ray, float z) {
    return RayToPointAt(ray, 2, z);
}

bool IsInsideFieldOfVision(Vec3 pos, Vec3 forwardNormalized, Vec3 targetPos, float visionHalfAngleDeg,
                           float visionStartWidth) {
    if (Dot(Normalized(targetPos - pos), forwardNormalized) < 0)
        return false;
    const Vec3 apex = pos - forwardNormalized * visionStartWidth;
    return Dot(Normalized(targetPos - apex), forwardNormalized) > std::cos(visionHalfAngleDeg * DegToRad);
}

Vec3 CalculateBezier(Vec3 startPos, Vec3 startPosHandle, Vec3 endPos, Vec3 endPosHandle, float t) {
    const float s = 1 - t;
    return s * s * s * startPos + 3 * s * s * t * startPosHandle + 3 * s * t * t * endPosHandle + t * t * t * endPos;
}

Vec3 GetClosestPointOnLine(Vec3 point, Vec3 lineP1, Vec3 lineP2) {
    const Vec3 direction = lineP2 - lineP1;
    return lineP1 + direction * (Dot(point - lineP1, direction) / SqrLength(direction));
}

Vec3 GetClosestPointOnLineSegment(Vec3 point, Vec3 lineP1, Vec3 lineP2) {
    const Vec3 onLine = GetClosestPointOnLine(point, lineP1, lineP2);
    if (Dot(lineP1 - onLine, lineP2 - onLine) < 0)
        return onLine;
    return SqrLength(point - lineP1) < SqrLength(point - lineP2) ? lineP1 : lineP2;
}

Vec3 GetClosestPointOnPath(Vec3 point, std::span<const Vec3> path, int& closestPointIdx) {
    closestPointIdx = -1;
    Vec3 closest;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < std::ssize(path); ++i) {
        const Vec3 candidate = GetClosestPointOnLineSegment(point, path[i], path[i + 1]);
        const float distance = SqrLength(candidate - point);
        if (distance < best) {
            best = distance;
            closest = candidate;
            closestPointIdx = i;
        }
    }
    return closest;
}

Vec3 GetOrthogonal(Vec3 vec) {
    const Vec3 aboutZ(vec.y, -vec.x, 0);
    const Vec3 aboutX(0, -vec.z, vec.y);
    if (vec.z < vec.x)
        return aboutZ != Vec3(0) ? aboutZ : aboutX;
    return aboutX != Vec3(0) ? aboutX : aboutZ;
}

} // namespace KorvanLib::Math::Vec3Math
