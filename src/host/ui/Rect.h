#pragma once

#include "host/math/Matrix.h"

#include <optional>

namespace Host {

/// A rectangle along the axes, with y up.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + size * fraction; }
    Rect Grown(float margin) const { return {min - margin, size + 2 * margin}; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
};

/// Where layout has put a UI object. The screen is measured in pixels from its bottom left corner.
struct Placement {
    /// In the object's own space, whose origin is its pivot.
    Rect rect;
    Mat4 toScreen;

    Vec2 ToScreen(Vec2 local) const { return Vec2(MultiplyPoint(toScreen, Vec3(local, 0))); }

    /// Nothing for an object that is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const {
        const Vec2 right(toScreen[0]);
        const Vec2 up(toScreen[1]);
        const Vec2 offset = screenPoint - Vec2(toScreen[3]);
        const float area = right.x * up.y - right.y * up.x;
        if (area == 0)
            return std::nullopt;
        return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
    }

    bool Contains(Vec2 screenPoint) const {
        const std::optional<Vec2> local = ToLocal(screenPoint);
        return local && rect.Contains(*local);
    }
};

} // namespace Host
