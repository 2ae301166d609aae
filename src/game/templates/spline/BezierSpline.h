#pragma once

#include "host/math/Vector.h"
#include "host/scene/Behaviour.h"

#include <array>
#include <vector>

namespace KorvanGame::Templates::Spline {

/// A place on a spline. It holds until the spline is edited.
struct SplineWalker {
    int currentCurveIdx = 0;
    /// Along that curve.
    float currentDistance = 0;
    /// In the world.
    Host::Vec3 currentPos;
    float t = 0;
};

/// A chain of n cubic curves through 3n + 1 control points. Every third point is a joint, between its two handles.
/// Control points and distances are in the object's local space; positions and velocities are handed out in the
/// world's. The parameter t runs from 0 to 1, an equal share for each curve, and is clamped.
/// An index outside the points raises an `IndexOutOfRangeError`.
class BezierSpline final : public Host::Behaviour {
public:
    /// How a joint's handles follow each other: not at all, in direction, or in direction and length.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    friend constexpr auto EnumNames(BezierControlPointMode) { return std::array{"Free", "Aligned", "Mirrored"}; }

    struct Sample {
        float t;
        Host::Vec3 pos;
    };

    static constexpr float SamplePointGapLength = 0.05f;
    /// Content may not author a longer spline: its samples would hold up the load.
    static constexpr int MaxLength = 10'000;

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    Host::Vec3 GetControlPointLocal(int i) const;

    Host::Vec3 GetPointWorld(float t) const;
    /// Per unit of one curve's own parameter.
    Host::Vec3 GetVelocity(float t) const;
    Host::Vec3 GetDirection(float t) const { return Host::Normalized(GetVelocity(t)); }
    Host::Vec3 GetPointAtDistance(float distance) const;

    SplineWalker GetStartWalker() const;
    SplineWalker GetEndWalker() const;
    SplineWalker GetWalker(float t) const;
    /// A walk stops at the spline's ends, also on a loop.
    void Walk(SplineWalker& walker, float distance) const;
    void WalkBack(SplineWalker& walker, float distance) const;
    /// Negative when `wTo` comes first.
    float GetSignedDistance(const SplineWalker& wFrom, const SplineWalker& wTo) const;
    float Distance(const SplineWalker& w1, const SplineWalker& w2) const { return std::abs(GetSignedDistance(w1, w2)); }
    /// Searches the samples, so it raises an error before the spline has woken, and knows nothing of later edits or
    /// moves. It comes no nearer to the end than one sample.
    SplineWalker GetClosestPoint(Host::Vec3 pos) const;

    /// Whether the last joint is kept on the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// Whether the points are kept on local y = 0.
    bool Snap() const { return snap; }
    void SetSnap(bool value);

    /// A joint takes its handles along; a handle moves the opposite one as their mode says.
    void SetControlPointLocal(int i, Host::Vec3 point);
    /// A joint and its handles share a mode.
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Inserts a copy of that curve after it. The index is clamped.
    void AddCurve(int curveIdx);
    /// Removes that curve's first joint and both its handles. Does nothing for the only curve, or for no curve.
    void RemoveCurve(int curveIdx);
    /// The modes stay in their order.
    void Reverse();

    void Fields(Host::FieldVisitor& visit) override;
    /// One straight curve, from 1 to 4 along x.
    void Reset() override;
    /// Applies `snap` and `loop` and measures the curves. Joints that are given no mode are free.
    void OnValidate() override;

    /// Loading and the editing operations keep the lengths true to the points; content need not give them. Code that
    /// writes `points` directly must then call `OnValidate`.
    std::vector<Host::Vec3> points;
    float totalLength = 0;
    std::vector<float> lengths;
    /// Taken once, on waking.
    std::vector<Sample> samplePoints;

private:
    void Awake() override;

    /// The first point of the curve at `t`, which becomes that curve's own parameter.
    int GetIdx(float& t) const;
    float GetT(int curveIdx, float curveT) const { return (curveIdx + curveT) / CurveCount(); }
    SplineWalker WalkerAt(int curveIdx, float distance) const;

    int JointOf(int i) const;
    void EnforceMode(int i);
    void CloseLoop();
    void UpdateLengths();

    std::vector<BezierControlPointMode> modes;
    bool loop = false;
    bool snap = false;
};

} // namespace KorvanGame::Templates::Spline
