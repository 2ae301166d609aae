/*
 * Builds points and triangle indices for the basic shapes. Round solids start as a flat profile,
 * with x as the distance from the y axis and y as the height, which is swept round a ring into
 * rows of points that `JoinRows` connects. Prisms and panels fill a flat outline instead. Points
 * are repeated wherever a seam or a sharp edge needs more than one normal, so equal positions must
 * not be merged blindly.
 */
#include "host/render/Shapes.h"

#include <glm/common.hpp>

#include <numeric>
#include <stdexcept>

namespace Host {
namespace {

/// A point of a flat curve.
struct CurvePoint {
    Vec2 position;
    Vec2 normal;
};
using Curve = std::vector<CurvePoint>;

Vec2 Direction(float degrees) {
    const Vec2 direction(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad));
    // Exact zeros let the triangles at a pole collapse, and be left out.
    return glm::mix(direction, Vec2(0), glm::lessThan(glm::abs(direction), Vec2(0.00001f)));
}

// An arc of 360 with a detail of 8 gives 32 segments. Short arcs that round to 0 still get one,
// which also keeps `AddArc` from dividing by zero.
int Segments(float arc, int detail) {
    return std::max(1, static_cast<int>(std::lround(std::abs(arc) / 90 * detail)));
}

// Both ends are included, so n segments add n + 1 points. A radius of 0 is useful: the points
// coincide while their normals turn.
void AddArc(Curve& curve, Vec2 center, float radius, float from, float to, int detail) {
    const int segments = Segments(to - from, detail);
    for (int i = 0; i <= segments; ++i) {
        const Vec2 normal = Direction(LerpUnclamped(from, to, static_cast<float>(i) / segments));
        curve.push_back({center + normal * radius, normal});
    }
}

/// Adds the points between the last of the curve and `to`.
void AddBands(Curve& curve, Vec2 to, int bands) {
    // A copy, since `push_back` may move the curve's storage. The curve must not be empty. `to`
    // itself is left for the arc that the callers add next.
    const CurvePoint from = curve.back();
    for (int i = 1; i < bands; ++i)
        curve.push_back({LerpUnclamped(from.position, to, static_cast<float>(i) / bands), from.normal});
}

/// Counter-clockwise, `detail + 1` points to a corner. The corners are arcs round `inner` and its reflections.
Curve RoundedRectangle(Vec2 inner, float radius, int detail) {
    Curve curve;
    for (const float start : {0.0f, 90.0f, 180.0f, 270.0f})
        AddArc(curve, inner * glm::sign(Direction(start + 45)), radius, start, start + 90, detail);
    return curve;
}

void AddQuad(Shape& shape, int a, int b, int c, int d) {
    shape.indices.insert(shape.indices.end(), {a, b, c, a, c, d});
}

/// Joins the shape's points, taken as rows of `columns` each.
void JoinRows(Shape& shape, int columns) {
    // The last row has none after it to join, and the last column is skipped so that no quad
    // reaches from the end of one row to the start of the next. With 3 columns, point 2 is passed
    // over.
    for (int at = 0; at + columns < std::ssize(shape.points); ++at)
        if ((at + 1) % columns != 0)
            AddQuad(shape, at, at + 1, at + 1 + columns, at + columns);
}

void AddFace(Shape& shape, const std::array<Vec3, 4>& corners, Vec3 normal) {
    const int first = static_cast<int>(shape.points.size());
    for (const Vec3& corner : corners)
        shape.points.push_back({corner, normal});
    AddQuad(shape, first, first + 1, first + 2, first + 3);
}

/// Turns a profile round the y axis.
Shape Lathe(const Curve& profile, int detail, float arc = 360) {
    Curve ring;
    AddArc(ring, Vec2(0), 1, 0, arc, detail);
    Shape shape;
    // A full turn has its first and last columns in the same place, so joining neighbouring
    // columns closes the shape without wrapping round.
    for (const auto& [position, normal] : profile)
        for (const auto& [way, unused] : ring)
            shape.points.push_back(
                {{way.x * position.x, position.y, way.y * position.x}, {way.x * normal.x, normal.y, way.y * normal.x}});
    JoinRows(shape, static_cast<int>(ring.size()));
    return shape;
}

Shape SharpBox(Vec3 half) {
    Shape shape;
    // Faces 0 to 2 look along +x, +y and +z, and 3 to 5 along the negatives. `u` and `v` are the
    // other two axes: face 4 has its normal along -y, `u` along z and `v` along x.
    for (int face = 0; face < 6; ++face) {
        Vec3 normal, u, v;
        normal[face % 3] = face < 3 ? 1 : -1;
        u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
        AddFace(shape,
                {(normal - u - v) * half, (normal + u - v) * half, (normal + u + v) * half, (normal - u + v) * half},
                normal);
    }
    return shape;
}

/// Twice the area of a triangle; negative when it is clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts one corner after another off an outline. `winding` is 1 when it runs counter-clockwise, otherwise -1.
std::vector<int> Fill(std::span<const Vec2> outline, float winding) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // `at` is the corner before the one to be cut. Each cut removes one corner and adds one
    // triangle, so n corners give n - 2 triangles.
    for (std::size_t at = 0, refused = 0; left.size() >= 3; at %= left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const int a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        const auto turn = [&](int p, int q, int r) { return Turn(outline[p], outline[q], outline[r]) * winding; };
        const auto isInside = [&](int p) {
            // Points on an edge count as inside, so a cut cannot pass through a corner that
            // touches it.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner on a straight line is cut without the inside test: its triangle has no area,
        // and keeping it could block the rest.
        if (turn(a, b, c) == 0 || (turn(a, b, c) > 0 && std::ranges::none_of(left, isInside))) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + tip);
            // Every cut can free corners that were refused before, so the count starts again. Only
            // a run of refusals longer than the corners left ends in the exception.
            refused = 0;
        } else if (++at, ++refused > left.size()) {
            throw std::invalid_argument("the outline crosses itself");
        }
    }
    return triangles;
}

} // namespace

Shape Shapes::Box(Vec3 size, float round, int detail) {
    const Vec3 half = size * 0.5f;
    // Rounding stops at the smallest half side: a box of 2 by 1 by 1 with a round of 0.8 gets 0.5.
    round = std::min({round, half.x, half.y, half.z});
    if (round == 0)
        return SharpBox(half);

    const Vec3 inner = half - round;
    Curve profile;
    AddArc(profile, {0, -inner.y}, round, -90, 0, detail);
    AddArc(profile, {0, inner.y}, round, 0, 90, detail);
    // With a radius of 0, each corner is `detail + 1` points in one place whose normals turn
    // through 90 degrees. The profile's x then pushes them outward along those normals.
    Curve ring = RoundedRectangle({inner.x, inner.z}, 0, detail);
    ring.push_back(ring.front());

    Shape shape;
    for (const auto& [position, normal] : profile)
        for (const auto& [corner, way] : ring)
            shape.points.push_back({{corner.x + way.x * position.x, position.y, corner.y + way.y * position.x},
                                    {way.x * normal.x, normal.y, way.y * normal.x}});
    const int columns = static_cast<int>(ring.size());
    JoinRows(shape, columns);
    // The first and last rows have no outward push, so they shrink to the inner rectangle. One
    // point from each corner closes it: with a detail of 2, those are 0, 3, 6 and 9 from the row's
    // start.
    for (const int row : {0, static_cast<int>(shape.points.size()) - columns})
        AddQuad(shape, row, row + detail + 1, row + 2 * (detail + 1), row + 3 * (detail + 1));
    return shape;
}

Shape Shapes::Sphere(float radius, float arc, int detail) {
    Curve profile;
    AddArc(profile, Vec2(0), radius, 90 - std::min(arc, 180.0f), 90, detail);
    return Lathe(profile, detail);
}

Shape Shapes::Capsule(float length, float radius, float endRadius, int detail, int bands) {
    // The side touches both spheres, so it leans where they differ.
    const float lean = length > 0 ? std::asin(std::clamp((radius - endRadius) / length, -1.0f, 1.0f)) * RadToDeg : 0;
    // `lean` is the angle of the side's normal above the horizontal: for radii 1 and 0 and a
    // length of 2 it is 30 degrees. One arc ends at it and the other starts there, so the shading
    // runs on smoothly over both joints.
    const Vec2 end(0, length);
    Curve profile;
    AddArc(profile, Vec2(0), radius, -90, lean, detail);
    AddBands(profile, end + Direction(lean) * endRadius, bands);
    AddArc(profile, end, endRadius, lean, 90, detail);
    return Lathe(profile, detail);
}

Shape Shapes::Cylinder(float length, float radius, float endRadius, float round, int detail, int bands) {
    const float lean = std::atan2(radius - endRadius, length) * RadToDeg;
    // Neither rim may pass the axis or take more than half the length, so the two cannot overlap.
    const float low = std::min({round, radius, length / 2});
    const float high = std::min({round, endRadius, length / 2});
    const Vec2 topRim(endRadius - high, length - high);
    const int rimDetail = std::max(1, detail / 3);
    // The profile starts and ends on the axis, which closes both caps. With no rounding, a rim's
    // points coincide but keep separate normals for cap and side, so the edge stays sharp.
    Curve profile{{Vec2(0), {0, -1}}};
    AddArc(profile, {radius - low, low}, low, -90, lean, rimDetail);
    AddBands(profile, topRim + Direction(lean) * high, bands);
    AddArc(profile, topRim, high, lean, 90, rimDetail);
    profile.push_back({{0, length}, {0, 1}});
    return Lathe(profile, detail);
}

Shape Shapes::Torus(float radius, float thickness, float arc, int detail) {
    Curve tube;
    AddArc(tube, {radius, 0}, thickness / 2, 0, 360, std::max(1, (detail + 1) / 3));
    Shape shape = Lathe(tube, detail, arc);
    for (auto& [position, normal] : shape.points) {
        // `Lathe` turns round y; the swap lays the ring in the xy plane. It also reverses the
        // winding, which `Shape` allows.
        std::swap(position.y, position.z);
        std::swap(normal.y, normal.z);
    }
    return shape;
}

Shape Shapes::Prism(std::span<const Vec2> outline, float thickness) {
    // Twice the signed area, summed over a fan from the first corner. Its sign gives the winding,
    // for `Fill` and for the side normals.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area == 0)
        throw std::invalid_argument("the outline encloses nothing");
    const std::vector<int> triangles = Fill(outline, Sign(area));

    Shape shape;
    const float z = thickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        for (const int corner : triangles)
            shape.indices.push_back(static_cast<int>(shape.points.size()) + corner);
        for (const Vec2& corner : outline)
            shape.points.push_back({{corner, z * side}, {0, 0, side}});
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The sides get points of their own, for flat normals. For a counter-clockwise outline the
        // edge from (0, 0) to (1, 0) gives (0, -1), which is outward; the sign turns it for a
        // clockwise one.
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddFace(shape, {Vec3(a, -z), Vec3(b, -z), Vec3(b, z), Vec3(a, z)},
                Normalized(Vec3(b.y - a.y, a.x - b.x, 0)) * Sign(area));
    }
    return shape;
}

Shape Shapes::Panel(Vec2 size, float round, int detail) {
    round = std::min({round, size.x / 2, size.y / 2});
    Shape shape;
    // Skips repeated points: without rounding, all those of a corner coincide and four remain. The
    // outline is convex, so a fan from point 0 fills it.
    for (const CurvePoint& point : RoundedRectangle(size * 0.5f - round, round, detail))
        if (shape.points.empty() || Vec2(shape.points.back().position) != point.position)
            shape.points.push_back({{point.position, 0}, Axis::Back});
    for (int i = 2; i < std::ssize(shape.points); ++i)
        shape.indices.insert(shape.indices.end(), {0, i - 1, i});
    return shape;
}

} // namespace Host
