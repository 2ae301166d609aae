/*
 * Edits a spline's points and joint modes while keeping its rules: 3n + 1 points, n + 1 modes, and
 * one length for each curve. An edit changes the points first, then lets EnforceMode or CloseLoop
 * adjust the handles opposite, and measures last, because those adjustments change the lengths
 * too. Loading goes through the same setters, so authored content ends up under the same rules as
 * edited content.
 */
#include "ecs/storage/Errors.h"
#include "game/templates/spline/BezierMath.h"
#include "game/templates/spline/BezierSpline.h"
#include "host/content/Fields.h"

using namespace Host;

namespace KorvanGame::Templates::Spline {

using Mode = BezierSpline::BezierControlPointMode;

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!loop)
        return;
    modes.at(CurveCount()) = modes.at(0);
    // Setting the first point to itself is enough to pull the last point onto it, apply the mode
    // across the seam and measure again.
    SetControlPointLocal(0, points[0]);
}

void BezierSpline::SetSnap(bool value) {
    snap = value;
    if (!snap)
        return;
    for (Vec3& point : points)
        point.y = 0;
    UpdateLengths();
}

void BezierSpline::SetControlPointLocal(int i, Vec3 point) {
    if (snap)
        point.y = 0;
    // Taken before any point is written, as the handles move by the same amount. It also checks
    // the index before anything changes.
    const Vec3 delta = point - GetControlPointLocal(i);
    const int last = ControlPointCount() - 1;
    // The ends of a loop are one joint stored twice, so both copies and the handle beside each
    // must move together.
    if (loop && (i == 0 || i == last)) {
        points[0] = points[last] = point;
        points[1] += delta;
        points[last - 1] += delta;
    } else if (i % 3 == 0) {
        if (i > 0)
            points[i - 1] += delta;
        if (i < last)
            points[i + 1] += delta;
    }
    points[i] = point;
    EnforceMode(i);
    UpdateLengths();
}

void BezierSpline::SetControlPointMode(int index, Mode mode) {
    const int joint = JointOf(index);
    modes.at(joint) = mode;
    // Both ends of a loop store the mode of the same joint.
    if (loop && (joint == 0 || joint == CurveCount()))
        modes.front() = modes.back() = mode;
    EnforceMode(index);
    UpdateLengths();
}

void BezierSpline::AddCurve(int curveIdx) {
    const int curve = std::max(0, std::min(curveIdx, CurveCount() - 1));
    const int start = 3 * curve;
    const Vec3 shift = GetControlPointLocal(start + 3) - GetControlPointLocal(start);
    // The copy begins where the original ends, so it shares that joint and adds only three points.
    // For points at 1, 2, 3 and 4 on x the shift is 3, and 5, 6 and 7 are added.
    points.insert(points.begin() + start + 4,
                  {points[start + 1] + shift, points[start + 2] + shift, points[start + 3] + shift});
    const Mode startMode = modes.at(curve);
    modes.insert(modes.begin() + curve + 1, startMode);
    modes.back() = Mode::Free;
    EnforceMode(start);
    if (loop)
        CloseLoop();
    UpdateLengths();
}

void BezierSpline::RemoveCurve(int curveIdx) {
    if (curveIdx < 0 || curveIdx >= CurveCount() || CurveCount() == 1)
        return;
    // Checks for a mode for each joint before erasing, so that a failure can't leave points and
    // modes out of step.
    Korvan::Ecs::CheckIndex(CurveCount(), static_cast<int>(modes.size()));
    const auto first = points.begin() + 3 * curveIdx;
    // Taking curve 1 out of two erases points 3, 4 and 5, so that point 2 becomes the handle
    // before the old point 6.
    points.erase(first, first + 3);
    modes.erase(modes.begin() + curveIdx);
    if (loop && curveIdx == 0)
        CloseLoop();
    else
        EnforceMode(3 * curveIdx);
    UpdateLengths();
}

void BezierSpline::Reverse() {
    std::ranges::reverse(points);
    UpdateLengths();
}

void BezierSpline::Fields(FieldVisitor& visit) {
    visit("points", points);
    visit("modes", modes);
    visit("totalLength", totalLength);
    visit("lengths", lengths);
    visit("loop", loop);
    visit("snap", snap);
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {Mode::Free, Mode::Free};
    UpdateLengths();
}

void BezierSpline::OnValidate() {
    // Comes first, as the curve count and all the joint arithmetic below rely on this shape.
    if (points.size() < 4 || points.size() % 3 != 1)
        throw std::invalid_argument("points needs 4 points for the first curve, and 3 more for each other one");
    // SetLoop reads the last joint's mode, so the list must have its full size by then. Surplus
    // modes are dropped.
    modes.resize(CurveCount() + 1, Mode::Free);
    SetSnap(snap);
    SetLoop(loop);
    UpdateLengths();
    // Written as a negation so that a NaN length, from points that aren't finite, is refused as
    // well.
    if (!(totalLength <= MaxLength))
        throw std::invalid_argument("the spline must not be longer than " + std::to_string(MaxLength));
}

int BezierSpline::JointOf(int i) const {
    Korvan::Ecs::CheckIndex(i, ControlPointCount());
    // Points 0 and 1 belong to joint 0, points 2, 3 and 4 to joint 1, and so on.
    return (i + 1) / 3;
}

void BezierSpline::EnforceMode(int i) {
    const int joint = JointOf(i);
    const Mode mode = modes.at(joint);
    // The end joints of an open spline have just one handle, so there is nothing to adjust.
    if (mode == Mode::Free || (!loop && (joint == 0 || joint == CurveCount())))
        return;
    const Vec3 middle = points[3 * joint];
    // On a loop, the first joint's handle before it is the last curve's second handle, and the
    // last joint's handle after it is point 1.
    Vec3& before = points[3 * (joint == 0 ? CurveCount() : joint) - 1];
    Vec3& after = points[3 * (joint == CurveCount() ? 0 : joint) + 1];
    // The handle that was edited leads. When the joint itself was edited, the one before it leads.
    const bool afterLeads = i > 3 * joint;
    Vec3& enforced = afterLeads ? before : after;
    const Vec3 tangent = middle - (afterLeads ? after : before);
    // With the joint at 4 on x and the leading handle at 3, Mirrored puts the other at 5. Aligned
    // keeps the other's own distance, so one that was 2 away goes to 6.
    enforced = middle + (mode == Mode::Aligned ? Normalized(tangent) * Length(middle - enforced) : tangent);
}

void BezierSpline::CloseLoop() {
    points.back() = points.front();
    modes.back() = modes.front();
    EnforceMode(0);
}

void BezierSpline::UpdateLengths() {
    lengths.clear();
    totalLength = 0;
    for (int curve = 0; curve < CurveCount(); ++curve)
        totalLength += lengths.emplace_back(BezierMath::GetLengthSimpsons(points, 3 * curve, 0, 1));
}

} // namespace KorvanGame::Templates::Spline
