/*
 * Answers questions about a spline by turning a spline-wide t, or a distance, into one curve and a
 * place on it. Walks step through the stored curve lengths and solve for the parameter only on the
 * curve where they end, so the lengths must match the points. The closest-point search instead
 * uses world positions that were sampled on waking.
 */
#include "game/templates/spline/BezierSpline.h"

#include "ecs/storage/Errors.h"
#include "game/templates/spline/BezierMath.h"
#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanGame::Templates::Spline {

Vec3 BezierSpline::GetControlPointLocal(int i) const {
    Korvan::Ecs::CheckIndex(i, ControlPointCount());
    return points[i];
}

Vec3 BezierSpline::GetPointWorld(float t) const {
    const int idx = GetIdx(t);
    return GetTransform().TransformPoint(BezierMath::GetPoint(points, idx, t));
}

Vec3 BezierSpline::GetVelocity(float t) const {
    const int idx = GetIdx(t);
    return GetTransform().TransformVector(BezierMath::GetFirstDerivative(points, idx, t));
}

Vec3 BezierSpline::GetPointAtDistance(float distance) const {
    if (distance >= totalLength)
        return GetPointWorld(1);
    SplineWalker walker = GetStartWalker();
    if (distance > 0)
        Walk(walker, distance);
    return walker.currentPos;
}

SplineWalker BezierSpline::GetStartWalker() const {
    return {0, 0, GetPointWorld(0), 0};
}

SplineWalker BezierSpline::GetEndWalker() const {
    // Raises std::out_of_range if the curves haven't been measured.
    return {CurveCount() - 1, lengths.at(CurveCount() - 1), GetPointWorld(1), 1};
}

SplineWalker BezierSpline::GetWalker(float t) const {
    if (t >= 1)
        return GetEndWalker();
    // GetIdx overwrites its argument, and the spline-wide t is still needed below. With two
    // curves, t = 0.75 becomes 0.5 on the curve that starts at point 3.
    float curveT = t;
    const int idx = GetIdx(curveT);
    return {idx / 3, BezierMath::GetLengthSimpsons(points, idx, 0, curveT), GetPointWorld(t), Clamp01(t)};
}

void BezierSpline::Walk(SplineWalker& walker, float distance) const {
    int curve = walker.currentCurveIdx;
    float along = walker.currentDistance + distance;
    // Landing on a joint moves on to the next curve at 0. With lengths 3 and 5, walking 4 from
    // curve 0 at 2 gives 6, and ends on curve 1 at 3.
    while (curve < CurveCount() && along >= lengths.at(curve))
        along -= lengths[curve++];
    walker = curve < CurveCount() ? WalkerAt(curve, along) : GetEndWalker();
}

void BezierSpline::WalkBack(SplineWalker& walker, float distance) const {
    int curve = walker.currentCurveIdx;
    float along = walker.currentDistance - distance;
    // Landing on a joint stays on the later curve, as 0 isn't below 0, so a joint gets the same
    // walker from either direction.
    while (along < 0 && --curve >= 0)
        along += lengths.at(curve);
    walker = curve >= 0 ? WalkerAt(curve, along) : GetStartWalker();
}

float BezierSpline::GetSignedDistance(const SplineWalker& wFrom, const SplineWalker& wTo) const {
    // Ordered by curve rather than by t, which two walkers on either side of a joint can share.
    if (wTo.currentCurveIdx < wFrom.currentCurveIdx)
        return -GetSignedDistance(wTo, wFrom);
    float between = 0;
    for (int curve = wFrom.currentCurveIdx; curve < wTo.currentCurveIdx; ++curve)
        between += lengths.at(curve);
    // With lengths 3 and 5, from curve 0 at 2 to curve 1 at 1 is 3 - 2 + 1 = 2.
    return between - wFrom.currentDistance + wTo.currentDistance;
}

SplineWalker BezierSpline::GetClosestPoint(Vec3 pos) const {
    if (samplePoints.empty() && totalLength > 0)
        throw std::logic_error("a spline has no samples to search before it has woken");
    float bestT = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < samplePoints.size(); ++i) {
        const Sample& from = samplePoints[i - 1];
        const Sample& to = samplePoints[i];
        const Vec3 closest = KorvanLib::Math::Vec3Math::GetClosestPointOnLineSegment(pos, from.pos, to.pos);
        // The strict comparison keeps the earliest of equally near places. With fewer than two
        // samples the loop doesn't run, and the result is the start.
        if (const float distance = SqrLength(closest - pos); distance < best) {
            best = distance;
            const float gap = Length(to.pos - from.pos);
            // Interpolates between the samples' parameters: a quarter of the way from 0.2 to 0.3
            // gives 0.225. Two samples in one place would otherwise divide by 0.
            bestT = gap > 0 ? Lerp(from.t, to.t, Length(closest - from.pos) / gap) : from.t;
        }
    }
    return GetWalker(bestT);
}

void BezierSpline::Awake() {
    // Rounding up keeps the spacing at or below the gap length. A length of 0.12 gives 3 samples,
    // at 0, 0.04 and 0.08.
    const int count = static_cast<int>(std::ceil(totalLength / SamplePointGapLength));
    if (count == 0)
        return;
    samplePoints.reserve(count);
    SplineWalker walker = GetStartWalker();
    for (int i = 0; i < count; ++i) {
        samplePoints.push_back({walker.t, walker.currentPos});
        Walk(walker, totalLength / count);
    }
}

int BezierSpline::GetIdx(float& t) const {
    const float scaled = std::fmin(std::fmax(t, 0.0f), 1.0f) * CurveCount();
    // At t = 1 the product equals the curve count, which is no curve, so the last curve is taken
    // and its own t becomes 1.
    const int curve = std::min(static_cast<int>(scaled), CurveCount() - 1);
    t = scaled - curve;
    return 3 * curve;
}

SplineWalker BezierSpline::WalkerAt(int curveIdx, float distance) const {
    const float curveT = BezierMath::GetTValueAtDistance(points, 3 * curveIdx, distance, lengths.at(curveIdx));
    const Vec3 local = BezierMath::GetPoint(points, 3 * curveIdx, curveT);
    return {curveIdx, distance, GetTransform().TransformPoint(local), GetT(curveIdx, curveT)};
}

} // namespace KorvanGame::Templates::Spline
