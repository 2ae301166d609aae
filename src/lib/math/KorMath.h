#pragma once

#include "host/math/Vector.h"

#include <span>
#include <vector>

/// Geometry in a plane with y up. Angles are degrees. Directions and lines of no length give results that are NaN.
namespace KorvanLib::KorMath {

/// By the even-odd rule.
bool IsInsidePolygon(std::span<const Host::Vec2> polygon, Host::Vec2 point);
/// For either winding; the edges are inside.
bool DoesTriangleContains(Host::Vec2 triangleA, Host::Vec2 triangleB, Host::Vec2 triangleC, Host::Vec2 point);
/// For counter-clockwise triangles only; the edges are inside.
bool InsideTriangle(Host::Vec2 a, Host::Vec2 b, Host::Vec2 c, Host::Vec2 p);

/// Whether two segments cross away from their ends, by 0.00001 of their lengths. The flag decides only whether a
/// crossing exactly on that margin counts: one at an end never does.
bool AreLinesIntersecting(Host::Vec2 line1P1, Host::Vec2 line1P2, Host::Vec2 line2P1, Host::Vec2 line2P2,
                          bool shouldIncludeEndPoints);
/// Crosses p1-p2 with p3-p4. `closeP1` and `closeP2` are the points of the two segments nearest to the crossing.
/// Parallel lines give false twice, and points that are NaN.
void FindLineIntersection(Host::Vec2 p1, Host::Vec2 p2, Host::Vec2 p3, Host::Vec2 p4, bool& lineIntersects,
                          bool& segmentIntersects, Host::Vec2& intersection, Host::Vec2& closeP1, Host::Vec2& closeP2);
bool FindLineIntersection(Host::Vec2 p1, Host::Vec2 p2, Host::Vec2 p3, Host::Vec2 p4, Host::Vec2& intersection);
bool FindLineSegmentIntersection(Host::Vec2 p1, Host::Vec2 p2, Host::Vec2 p3, Host::Vec2 p4, Host::Vec2& intersection);

/// Whether twice the triangle's area is below 0.0001.
bool AreColinear(Host::Vec2 p1, Host::Vec2 p2, Host::Vec2 p3);
/// Zero is a sign of its own.
bool AreSignsSame(float a, float b);
bool IsPathClockwise(std::span<const Host::Vec2> path);

/// The direction need not be of unit length.
template <glm::length_t N>
Host::Vec<N> Project(Host::Vec<N> vec, Host::Vec<N> projectOnNormalized) {
    return projectOnNormalized * (Host::Dot(vec, projectOnNormalized) / Host::SqrLength(projectOnNormalized));
}

/// The weights of B, C and A, in that order; (-1, -1, -1) when the edges at B have the same slope in x and y.
Host::Vec3 Barycentric(Host::Vec3 p, Host::Vec3 triangleA, Host::Vec3 triangleB, Host::Vec3 triangleC);
/// The unit normal that points away from `sideP`.
Host::Vec2 GetNormal(Host::Vec2 lineP1, Host::Vec2 lineP2, Host::Vec2 sideP);
/// Flips a normal that points against `surfaceNormal`.
Host::Vec2 FixNormal(Host::Vec2 normal, Host::Vec2 surfaceNormal);
/// At `lineStart`, 0..180.
float AngleBetweenLineAndPoint(Host::Vec2 lineStart, Host::Vec2 lineEnd, Host::Vec2 point);
/// From 0 up to 360.
float ClockwiseAngle(Host::Vec2 from, Host::Vec2 to);
float ClockwiseAngle(Host::Vec3 from, Host::Vec3 to, Host::Vec3 axis);
/// From `p1` at 0 to `p2` at 1; the outer points shape the tangents.
Host::Vec2 HermiteInterpolate(Host::Vec2 p0, Host::Vec2 p1, Host::Vec2 p2, Host::Vec2 p3, float t, float tension,
                              float bias);
/// A straight ramp from 0 at `min` to 1 at `max`.
float SmoothStep(float value, float min, float max);

/// Rounds each corner with an arc, in steps of about `smoothingStepAngle`, which must be positive. An arc shrinks so
/// as to take at most half of an edge, and a corner of fewer than two steps stays sharp.
std::vector<Host::Vec2> SmoothLine(std::span<const Host::Vec2> points, float radius, float smoothingStepAngle,
                                   bool loop);
/// Counter-clockwise from the top.
std::vector<Host::Vec2> ShapeCircle(Host::Vec2 center, float radius, int nPoints);
std::vector<Host::Vec3> ShapeCircle(Host::Vec3 center, float radius, int nPoints);
/// Clockwise from the top left.
std::vector<Host::Vec2> ShapeRect(Host::Vec2 center, Host::Vec2 size);
float GetLineLength(std::span<const Host::Vec2> points, bool loop);
/// Appends the first point, one more after each step along the open path, and the last point. Raises
/// `std::invalid_argument` for an empty path, or a step that is not positive or too small to advance by.
void SamplePath(std::span<const Host::Vec2> points, std::vector<Host::Vec2>& result, float distanceBetweenPoints);
/// Moves a walker round the closed path: `currentDis` along the edge that starts at `currentIdx`. Raises
/// `std::invalid_argument` when a whole lap gets it nowhere.
void NextPoint(std::span<const Host::Vec2> points, int& currentIdx, float& currentDis, float movement);

/// Wraps an index, also a negative one, into an array that is not empty.
int RepeatIndex(int idx, int arrayLength);
/// Steps forward, round the end if need be.
int IdxClockwiseDistance(int from, int to, int arrayLength);

} // namespace KorvanLib::KorMath
