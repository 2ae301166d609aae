#pragma once

#include "host/math/Vector.h"

#include <glm/common.hpp>

#include <array>

namespace Host {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    static Bounds FromCorners(Vec3 min, Vec3 max) { return FromSize((min + max) * 0.5f, max - min); }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }

    /// A point inside the box is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

    /// Grows to the smallest box that holds `other` too.
    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
};

struct Plane {
    Vec3 normal;
    float distance = 0;

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
};

/// What a camera sees: six planes whose normals point inward.
struct Frustum {
    std::array<Plane, 6> planes;

    /// False when the box lies wholly outside one plane; a box just off a corner may count as touching.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](const Plane& plane) {
            return plane.SignedDistance(box.center) + Dot(glm::abs(plane.normal), box.extents) >= 0;
        });
    }
};

} // namespace Host
