#pragma once

#include "host/math/Vector.h"

#include <span>

/// Cubic curves. A curve is the four points from `startIdx` on; a missing one raises an `IndexOutOfRangeError`.
namespace KorvanGame::Templates::Spline::BezierMath {

using Points = std::span<const Host::Vec3>;

inline constexpr int MaxIterationNumber = 32;
inline constexpr float DefaultTargetError = 0.001f;

/// `t` is clamped to 0..1, here only.
Host::Vec3 GetPoint(Points points, int startIdx, float t);
Host::Vec3 GetFirstDerivative(Points points, int startIdx, float t);

/// The arc length between two parameters, by Simpson's rule with 20 intervals.
float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd);

/// Halves the first curve of `points` at t = 0.5.
void Split(Points points, std::span<Host::Vec3, 4> leftResultBuffer, std::span<Host::Vec3, 4> rightResultBuffer);

/// The parameter at an arc length, by Newton's method, to within about `error`. `totalLength` is the curve's; when that
/// is 0, so is the result.
float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength,
                          int nMaxIterations = MaxIterationNumber, float error = DefaultTargetError);
Host::Vec3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength,
                                 int maxIterations = MaxIterationNumber, float error = DefaultTargetError);

} // namespace KorvanGame::Templates::Spline::BezierMath
