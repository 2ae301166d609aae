#pragma once

#include "host/math/Color.h"
#include "host/math/Vector.h"

#include <vector>

namespace Host {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
    /// The seconds that it has left.
    float duration = 0;
};

/// Lines for developers. They are seen only while gizmos are shown.
namespace DebugDraw {

/// A `duration` of 0 is this frame only.
void Line(Vec3 from, Vec3 to, Color color = Colors::White, float duration = 0);

/// The lines that have not run out, oldest first.
const std::vector<DebugLine>& Lines();

/// For the engine, once a frame is drawn.
void Expire();

} // namespace DebugDraw
} // namespace Host
