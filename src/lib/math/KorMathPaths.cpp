#include "ecs/storage/Errors.h"
#include "host/math/Quaternion.h"
#include "lib/math/KorMath.h"

#include <stdexcept>

using namespace Host;

namespace KorvanLib::KorMath {
namespace {

Vec2 Rotated(Vec2 vector, float degrees) {
    return AngleAxis(degrees, Axis::Forward) * Vec3(vector, 0);
}

void AddDistinctPoint(std::vector<Vec2>& points, Vec2 point) {
    if (points.empty() || Distance(points.back(), point) > 0)
        points.push_back(point);
}

void AddRoundedCorner(std::vector<Vec2>& result, Vec2 previous, Vec2 corner, Vec2 next, float radius, float stepAngle) {
    const Vec2 in = corner - previous;
    const Vec2 out = corner - next;
    const float tangent = std::abs(std::tan((std::atan2(in.x, in.y) - std::atan2(out.x, out.y)) / 2));
    // How far from the corner the arc touches both edges.
    float reach = radius / tangent;
    if (const float limit = std::min(Length(in), Length(out)) * 0.5f; reach > limit) {
        reach = limit;
        radius = limit * tangent;
    }
    const Vec2 first = corner - in * (reach / Length(in));
    const Vec2 last = corner - out * (reach / Length(out));
    const Vec2 bisector = 2.0f * corner - first - last;
    const Vec2 center = corner - bisector * (std::hypot(reach, radius) / Length(bisector));
    const float sweep = SignedAngle(first - center, last - center);
    const float steps = std::trunc(std::abs(sweep) / stepAngle);
    // A straight corner has no centre, and then all of this is NaN.
    if (!(steps >= 2))
        return AddDistinctPoint(result, corner);
    for (int i = 0; i <= steps; ++i)
        AddDistinctPoint(result, center + radius * Rotated(Normalized(first - center), sweep * i / steps));
}

} // namespace

std::vector<Vec2> SmoothLine(std::span<const Vec2> points, float radius, float smoothingStepAngle, bool loop) {
    if (!(smoothingStepAngle > 0))
        throw std::invalid_argument("SmoothLine needs a positive step angle");
    std::vector<Vec2> result;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!loop && (i == 0 || i == n - 1))
            AddDistinctPoint(result, points[i]);
        else
            AddRoundedCorner(result, points[(i + n - 1) % n], points[i], points[(i + 1) % n], radius,
                             smoothingStepAngle);
    }
    return result;
}

std::vector<Vec2> ShapeCircle(Vec2 center, float radius, int nPoints) {
    if (nPoints < 0)
        throw std::invalid_argument("a circle cannot have a negative number of points");
    std::vector<Vec2> points;
    for (int i = 0; i < nPoints; ++i)
        points.push_back(center + Rotated({0, radius}, 360.0f / nPoints * i));
    return points;
}

std::vector<Vec3> ShapeCircle(Vec3 center, float radius, int nPoints) {
    std::vector<Vec3> points;
    for (const Vec2& point : ShapeCircle(Vec2(center), radius, nPoints))
        points.emplace_back(point, center.z);
    return points;
}

std::vector<Vec2> ShapeRect(Vec2 center, Vec2 size) {
    const Vec2 min = center - size / 2.0f;
    const Vec2 max = center + size / 2.0f;
    return {{min.x, max.y}, max, {max.x, min.y}, min};
}

float GetLineLength(std::span<const Vec2> points, bool loop) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return loop && !points.empty() ? length + Distance(points.front(), points.back()) : length;
}

void SamplePath(std::span<const Vec2> points, std::vector<Vec2>& result, float distanceBetweenPoints) {
    const float length = GetLineLength(points, false);
    if (points.empty() || !(length + distanceBetweenPoints > length))
        throw std::invalid_argument("SamplePath needs a path, and a positive step to advance by");
    result.push_back(points.front());
    float distance = distanceBetweenPoints;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 edge = points[i + 1] - points[i];
        for (; distance <= Length(edge); distance += distanceBetweenPoints)
            result.push_back(points[i] + Normalized(edge) * distance);
        distance -= Length(edge);
    }
    AddDistinctPoint(result, points.back());
}

void NextPoint(std::span<const Vec2> points, int& currentIdx, float& currentDis, float movement) {
    const int n = static_cast<int>(points.size());
    Korvan::Ecs::CheckIndex(currentIdx, n);
    float left = currentDis + movement;
    for (int idleEdges = 0; idleEdges < n;) {
        const int next = (currentIdx + 1) % n;
        const float edge = Distance(points[currentIdx], points[next]);
        if (!(left > edge)) {
            currentDis = left;
            return;
        }
        idleEdges = left - edge < left ? 0 : idleEdges + 1;
        left -= edge;
        currentIdx = next;
    }
    throw std::invalid_argument("NextPoint needs a path with some length");
}

} // namespace KorvanLib::KorMath
