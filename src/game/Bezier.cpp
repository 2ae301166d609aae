/*
 * Evaluates a quadratic curve with one pair of templates, which the exported functions instantiate
 * for Vec2 and Vec3.
 */
#include "game/Bezier.h"

using namespace Host;

namespace KorvanGame::Bezier {
namespace {

template <class Point>
Point GetPoint(Point p0, Point p1, Point controlNode, float time) {
    const float rest = 1 - time;
    // The weights sum to 1: at time 0.5 they are 0.25, 0.5 and 0.25, so the curve passes
    // `controlNode` by unless the points line up.
    return rest * rest * p0 + 2 * rest * time * controlNode + time * time * p1;
}

template <class Point>
std::vector<Point> GetPoints(Point p0, Point p1, Point controlNode, int segmentCount) {
    std::vector<Point> points;
    // Both ends are included: 2 segments give times 0, 0.5 and 1. The max avoids 0/0 for a count
    // of 0, and a negative count gives an empty list.
    for (int i = 0; i <= segmentCount; ++i)
        points.push_back(GetPoint(p0, p1, controlNode, static_cast<float>(i) / std::max(segmentCount, 1)));
    return points;
}

} // namespace

Vec2 GetPointVector2(Vec2 p0, Vec2 p1, Vec2 controlNode, float time) {
    return GetPoint(p0, p1, controlNode, time);
}

Vec3 GetPointVector3(Vec3 p0, Vec3 p1, Vec3 controlNode, float time) {
    return GetPoint(p0, p1, controlNode, time);
}

std::vector<Vec2> GetPointsVector2(Vec2 p0, Vec2 p1, Vec2 controlNode, int segmentCount) {
    return GetPoints(p0, p1, controlNode, segmentCount);
}

std::vector<Vec3> GetPointsVector3(Vec3 p0, Vec3 p1, Vec3 controlNode, int segmentCount) {
    return GetPoints(p0, p1, controlNode, segmentCount);
}

} // namespace KorvanGame::Bezier
