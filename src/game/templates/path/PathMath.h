#pragma once

#include "host/math/Vector.h"

#include <span>

namespace KorvanGame::Templates::Path {

/// A place on a path of points.
struct PathWalker {
    /// The point that starts the walker's segment; the last point once a walk has reached it.
    int currentIdx = 0;
    /// Along that segment.
    float currentDistanceToIdx = 0;
    Host::Vec3 currentPosition;
};

/// A path has at least two points. Reading one that it lacks raises an `IndexOutOfRangeError`.
namespace PathMath {

using Points = std::span<const Host::Vec3>;

PathWalker GetStartWalker(Points path);
/// On the last segment, at its full length.
PathWalker GetEndWalker(Points path);

/// Returns whether the walker has reached the last point, where it stops.
bool Walk(Points path, PathWalker& pathWalker, float movement);
/// Returns false when the walker would have passed the first point, where it stops.
bool WalkBack(Points path, PathWalker& pathWalker, float movement);

Host::Vec3 GetPosition(Points path, int currentIdx, float currentDistanceToIdx);
float GetLength(Points path);
/// On the first of the nearest segments.
PathWalker GetClosestPointOnPath(Points path, Host::Vec3 pos);

} // namespace PathMath
} // namespace KorvanGame::Templates::Path
