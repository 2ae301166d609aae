#pragma once

#include "host/core/RunLocal.h"
#include "host/math/Vector.h"

namespace Host {

/// The area that the game is drawn in: the window without its bars. The window keeps it up to date; without one,
/// a program or a test may write it between frames.
struct Screen {
    /// Pixels, at least 1.
    int width = 540;
    int height = 960;
    /// Dots per inch; 0 when unknown.
    float dpi = 0;

    static Screen& Current() { return RunLocal<Screen>(); }

    Vec2 Size() const { return Vec2(width, height); }
    /// Width over height.
    float Aspect() const { return Size().x / Size().y; }
    /// `point` is in pixels from the bottom left.
    bool Contains(Vec2 point) const { return point.x >= 0 && point.y >= 0 && point.x < width && point.y < height; }
};

} // namespace Host
