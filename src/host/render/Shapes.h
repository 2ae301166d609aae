#pragma once

#include "host/math/Vector.h"

#include <span>
#include <vector>

namespace Host {

/// A shape cut into triangles, which may be wound either way.
struct Shape {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<int> indices;
};

/// `detail` is the number of segments to a quarter turn, and an `arc` is in degrees.
namespace Shapes {

Shape Box(Vec3 size, float round, int detail);
/// Reaches `arc` down from its top.
Shape Sphere(float radius, float arc, int detail);
/// From the origin up to `length`, its side cut into `bands` so that it can bend.
Shape Capsule(float length, float radius, float endRadius, int detail, int bands);
Shape Cylinder(float length, float radius, float endRadius, float round, int detail, int bands);
Shape Torus(float radius, float thickness, float arc, int detail);
/// Raises `std::invalid_argument` for an outline that cannot be filled.
Shape Prism(std::span<const Vec2> outline, float thickness);
Shape Panel(Vec2 size, float round, int detail);

} // namespace Shapes
} // namespace Host
