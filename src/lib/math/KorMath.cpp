/*
 * Answers questions of plane geometry with functions that keep no state. The sign of `Cross2`
 * tells on which side of a line a point lies, and the triangle tests and `GetNormal` build on it.
 * The line tests share `Crossing`, which lets a division by zero through, so its callers must cope
 * with results that are not finite.
 */
#include "lib/math/KorMath.h"

#include <limits>

using namespace Host;

namespace KorvanLib::KorMath {
namespace {

// Positive when `v` lies counter-clockwise from `u`: (1, 0) and (0, 1) give 1. Zero when they are
// parallel.
float Cross2(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

/// How far along each of two segments their lines cross: 0 at its start, 1 at its end. Not finite for parallel ones.
std::pair<float, float> Crossing(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1) this is 8, and the results are 2 / 8 = 0.25 and 4 / 8 =
    // 0.5.
    const float denominator = Cross2(p2 - p1, p4 - p3);
    return {Cross2(p4 - p3, p1 - p3) / denominator, Cross2(p2 - p1, p1 - p3) / denominator};
}

float Clockwise(float signedAngle) {
    // So 90 becomes 270, and -90 becomes 90.
    return signedAngle > 0 ? 360 - signedAngle : std::abs(signedAngle);
}

} // namespace

bool IsInsidePolygon(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    // `j` trails `i` by one and starts at the last point, which brings in the closing edge. For an
    // empty polygon it wraps round, but the loop never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Counts the edges that cross the point's height to its right. A level edge fails the
        // first test, which also keeps the division from being by zero. An end exactly at that
        // height counts as below, so a corner shared by two edges is not counted twice in passing.
        if ((point.y < b.y) != (point.y < a.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool DoesTriangleContains(Vec2 triangleA, Vec2 triangleB, Vec2 triangleC, Vec2 point) {
    const auto [least, most] =
        std::minmax({Cross2(triangleB - triangleA, point - triangleA), Cross2(triangleC - triangleB, point - triangleB),
                     Cross2(triangleA - triangleC, point - triangleC)});
    return least >= 0 || most <= 0;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0 && Cross2(b - a, p - a) >= 0;
}

bool AreLinesIntersecting(Vec2 line1P1, Vec2 line1P2, Vec2 line2P1, Vec2 line2P2, bool shouldIncludeEndPoints) {
    const auto isWithin = [&](float t) {
        return shouldIncludeEndPoints ? t >= 0.00001f && t <= 0.99999f : t > 0.00001f && t < 0.99999f;
    };
    const auto [t1, t2] = Crossing(line1P1, line1P2, line2P1, line2P2);
    // Parallel segments fail here, even when they overlap, because infinity and NaN are never
    // within the range.
    return isWithin(t1) && isWithin(t2);
}

void FindLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, bool& lineIntersects, bool& segmentIntersects,
                          Vec2& intersection, Vec2& closeP1, Vec2& closeP2) {
    const auto [t1, t2] = Crossing(p1, p2, p3, p4);
    lineIntersects = std::isfinite(t1);
    segmentIntersects = t1 >= 0 && t1 <= 1 && t2 >= 0 && t2 <= 1;
    if (lineIntersects) {
        // The crossing may lie outside the segment, while the close points may not: at a `t1` of
        // 1.5 it is beyond `p2`, and `closeP1` is `p2`.
        intersection = LerpUnclamped(p1, p2, t1);
        closeP1 = Lerp(p1, p2, t1);
        closeP2 = Lerp(p3, p4, t2);
    } else {
        intersection = closeP1 = closeP2 = Vec2(std::numeric_limits<float>::quiet_NaN());
    }
}

bool FindLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    bool lines, segments;
    Vec2 unused;
    FindLineIntersection(p1, p2, p3, p4, lines, segments, intersection, unused, unused);
    return lines;
}

bool FindLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    bool lines, segments;
    Vec2 unused;
    FindLineIntersection(p1, p2, p3, p4, lines, segments, intersection, unused, unused);
    // When only the lines cross, this is false although `intersection` has been filled in.
    return segments;
}

bool AreColinear(Vec2 p1, Vec2 p2, Vec2 p3) {
    return std::abs((p3.y - p1.y) * p2.x + (p2.y - p3.y) * p1.x + (p1.y - p2.y) * p3.x) < 0.0001f;
}

bool AreSignsSame(float a, float b) {
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

bool IsPathClockwise(std::span<const Vec2> path) {
    float sum = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 next = path[(i + 1) % path.size()];
        // Adds twice the signed area between the edge and the x axis. The square (0, 0), (0, 1),
        // (1, 1), (1, 0) sums to 2, so it is clockwise.
        sum += (next.x - path[i].x) * (next.y + path[i].y);
    }
    return sum > 0;
}

Vec3 Barycentric(Vec3 p, Vec3 triangleA, Vec3 triangleB, Vec3 triangleC) {
    const float slopeA = (triangleA.x - triangleB.x) / (triangleA.y - triangleB.y);
    const float slopeC = (triangleC.x - triangleB.x) / (triangleC.y - triangleB.y);
    if (std::isnan(slopeA) || std::isnan(slopeC) || std::abs(slopeA - slopeC) <= 0.001f)
        return Vec3(-1);
    const Vec3 toB = triangleB - triangleA;
    const Vec3 toC = triangleC - triangleA;
    const Vec3 toP = p - triangleA;
    const float bb = Dot(toB, toB), bc = Dot(toB, toC), cc = Dot(toC, toC), pb = Dot(toP, toB), pc = Dot(toP, toC);
    // At `triangleB`, `pb` equals `bb` and `pc` equals `bc`, which gives the weights 1 and 0, and
    // 0 for the rest.
    const Vec2 weights = Vec2(pb * cc - bc * pc, bb * pc - pb * bc) / (bb * cc - bc * bc);
    return {weights, 1 - weights.x - weights.y};
}

Vec2 GetNormal(Vec2 lineP1, Vec2 lineP2, Vec2 sideP) {
    const Vec2 direction = lineP2 - lineP1;
    return Vec2(-direction.y, direction.x) * Sign(Cross2(sideP - lineP1, direction)) / Length(direction);
}

Vec2 FixNormal(Vec2 normal, Vec2 surfaceNormal) {
    return Dot(normal, surfaceNormal) < 0 ? -normal : normal;
}

float AngleBetweenLineAndPoint(Vec2 lineStart, Vec2 lineEnd, Vec2 point) {
    return Angle(Vec3(lineEnd - lineStart, 0), Vec3(point - lineStart, 0));
}

float ClockwiseAngle(Vec2 from, Vec2 to) {
    return Clockwise(SignedAngle(from, to));
}

float ClockwiseAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Clockwise(SignedAngle(from, to, axis));
}

Vec2 HermiteInterpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t, float tension, float bias) {
    // With tension and bias 0 this is the mean of the edges before and after the point. Tension 1
    // makes it zero, and a positive bias favours the edge before.
    const auto tangent = [&](Vec2 in, Vec2 out) { return (in * (1 + bias) + out * (1 - bias)) * ((1 - tension) / 2); };
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * tangent(p1 - p0, p2 - p1) +
           (t3 - t2) * tangent(p2 - p1, p3 - p2) + (3 * t2 - 2 * t3) * p2;
}

float SmoothStep(float value, float min, float max) {
    // When `min` equals `max`, one of the first two cases applies, so the ramp becomes a jump and
    // nothing is divided by zero.
    return value < min ? 0 : value >= max ? 1 : (value - min) / (max - min);
}

int RepeatIndex(int idx, int arrayLength) {
    // The remainder takes the sign of `idx`: for a length of 5, -1 stays -1 and then becomes 4.
    const int remainder = idx % arrayLength;
    return remainder < 0 ? remainder + arrayLength : remainder;
}

int IdxClockwiseDistance(int from, int to, int arrayLength) {
    // From 4 to 1 in an array of 5 is 2 steps. One length is added at most, so both indices must
    // already be in range.
    return to < from ? to - from + arrayLength : to - from;
}

} // namespace KorvanLib::KorMath
