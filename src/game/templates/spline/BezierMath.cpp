/*
 * Evaluates, measures and splits cubic Bezier curves. Arc length is the integral of the
 * derivative's length, and finding the parameter at a distance runs that integral again for each
 * guess, so its cost grows with the iterations. The derivative and the integral take parameters
 * outside 0 to 1, which the search needs for distances beyond a curve's ends.
 */
#include "game/templates/spline/BezierMath.h"

#include "ecs/storage/Errors.h"
#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanGame::Templates::Spline::BezierMath {
namespace {

// Must be even, as Simpson's rule takes the intervals in pairs.
constexpr int SimpsonIntervals = 20;

std::array<Vec3, 4> Curve(Points points, int startIdx) {
    // The first check is needed too: a start of -1 would pass the second one, as index 2.
    Korvan::Ecs::CheckIndex(startIdx, static_cast<int>(points.size()));
    Korvan::Ecs::CheckIndex(startIdx + 3, static_cast<int>(points.size()));
    return {points[startIdx], points[startIdx + 1], points[startIdx + 2], points[startIdx + 3]};
}

float GetArcLengthIntegrand(Points points, int startIdx, float t) {
    return Length(GetFirstDerivative(points, startIdx, t));
}

} // namespace

Vec3 GetPoint(Points points, int startIdx, float t) {
    const auto [p0, p1, p2, p3] = Curve(points, startIdx);
    return KorvanLib::Math::Vec3Math::CalculateBezier(p0, p1, p3, p2, Clamp01(t));
}

Vec3 GetFirstDerivative(Points points, int startIdx, float t) {
    const auto [p0, p1, p2, p3] = Curve(points, startIdx);
    const float u = 1 - t;
    // For points at 1, 2, 3 and 4 on x each difference is 1, and the weights add up to 3 at any t,
    // which is the length of that line.
    return (p2 - p1) * (t * (u * 6)) + (p1 - p0) * (u * (u * 3)) + (p3 - p2) * (t * (t * 3));
}

float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd) {
    const float step = (tEnd - tStart) / SimpsonIntervals;
    float odd = 0;
    float even = 0;
    for (int i = 1; i < SimpsonIntervals; ++i)
        (i % 2 == 1 ? odd : even) += GetArcLengthIntegrand(points, startIdx, tStart + i * step);
    const float ends = GetArcLengthIntegrand(points, startIdx, tStart) + GetArcLengthIntegrand(points, startIdx, tEnd);
    // If tEnd is below tStart, the step is negative and so is the length.
    return step / 3 * (ends + 4 * odd + 2 * even);
}

void Split(Points points, std::span<Vec3, 4> leftResultBuffer, std::span<Vec3, 4> rightResultBuffer) {
    // The row is a copy, so a result buffer may overlap the points. Each pass gives one point to
    // each half and then averages neighbours: 0, 0, 8, 8 becomes 0, 4, 8, then 2, 6, then 4. The
    // halves are 0, 0, 2, 4 and 4, 6, 8, 8.
    std::array row = Curve(points, 0);
    for (int last = 3; last >= 0; --last) {
        leftResultBuffer[3 - last] = row[0];
        rightResultBuffer[last] = row[last];
        for (int i = 0; i < last; ++i)
            row[i] = (row[i] + row[i + 1]) * 0.5f;
    }
}

float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength, int nMaxIterations,
                          float error) {
    if (totalLength == 0)
        return 0;
    float t = distance / totalLength;
    const bool isOnCurve = t >= 0 && t <= 1;
    float low = 0;
    float high = 1;
    for (int i = 0; i < nMaxIterations; ++i) {
        const float excess = GetLengthSimpsons(points, startIdx, 0, t) - distance;
        float next = t - excess / GetArcLengthIntegrand(points, startIdx, t);
        if (excess == 0 || std::abs(next - t) < error)
            break;
        // Where the curve almost stands still, as in a tight turn, Newton's step flies off. Halving then takes over.
        (excess < 0 ? low : high) = t;
        // Written as a negation so that a NaN also leads to halving. Off the curve there are no
        // bounds to halve, and a step that isn't finite ends the search at the last good t.
        if (isOnCurve && !(next > low && next < high))
            next = (low + high) / 2;
        if (!std::isfinite(next))
            break;
        t = next;
    }
    return t;
}

Vec3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength, int maxIterations,
                           float error) {
    return GetPoint(points, startIdx,
                    GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

} // namespace KorvanGame::Templates::Spline::BezierMath
