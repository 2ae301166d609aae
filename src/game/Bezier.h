#pragma once

#include "host/math/Vector.h"

#include <vector>

/// Quadratic curves from `p0` to `p1`, drawn toward `controlNode`. `time` is not clamped.
namespace KorvanGame::Bezier {

Host::Vec2 GetPointVector2(Host::Vec2 p0, Host::Vec2 p1, Host::Vec2 controlNode, float time);
Host::Vec3 GetPointVector3(Host::Vec3 p0, Host::Vec3 p1, Host::Vec3 controlNode, float time);

/// `segmentCount` + 1 points, evenly spaced in time; just `p0` for a count of 0.
std::vector<Host::Vec2> GetPointsVector2(Host::Vec2 p0, Host::Vec2 p1, Host::Vec2 controlNode, int segmentCount);
std::vector<Host::Vec3> GetPointsVector3(Host::Vec3 p0, Host::Vec3 p1, Host::Vec3 controlNode, int segmentCount);

} // namespace KorvanGame::Bezier
