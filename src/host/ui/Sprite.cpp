/*
 * Measures how far a point is from an icon's outline, with negative values inside. Each shape
 * takes the distance to its path, made of segments or an arc, and subtracts its radius; the sprite
 * then merges its shapes in list order.
 */
#include "host/ui/Sprite.h"

#include "host/content/Fields.h"

#include <limits>
#include <stdexcept>

namespace Host {
namespace {

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Equal ends, as in a path of one point, would otherwise divide zero by zero.
    const float t = from == to ? 0 : Clamp01(Dot(point - from, along) / SqrLength(along));
    return Distance(point, from + along * t);
}

float PathDistance(Vec2 point, const std::vector<Vec2>& path, bool filled) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A filled path starts with its closing edge, an open one with an edge of no length at its
    // first point. Both need a path that is not empty, which `OnValidate` ensures.
    Vec2 from = filled ? path.back() : path.front();
    for (const Vec2& to : path) {
        nearest = std::min(nearest, SegmentDistance(point, from, to));
        // Each edge that crosses to the right of the point flips `inside`. A level edge never
        // crosses, so the division below is not by zero.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return filled && inside ? -nearest : nearest;
}

float ArcDistance(Vec2 offset, float radius, Vec2 angles) {
    // Wrapping lets an arc pass 360: from 300 to 420, a point at 30 degrees is 90 past the start,
    // within the sweep of 120.
    if (Repeat(std::atan2(offset.y, offset.x) * RadToDeg - angles.x, 360) <= angles.y - angles.x)
        return std::abs(Length(offset) - radius);
    const auto toEnd = [&](float degrees) {
        return Distance(offset, radius * Vec2(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)));
    };
    return std::min(toEnd(angles.x), toEnd(angles.y));
}

} // namespace

float Sprite::Shape::Distance(Vec2 point) const {
    const float toPath =
        arcRadius > 0 ? ArcDistance(point - points[0], arcRadius, arcAngles) : PathDistance(point, points, filled);
    return toPath - radius;
}

void Sprite::Shape::Fields(FieldVisitor& visit) {
    visit("points", points);
    visit("radius", radius);
    visit("filled", filled);
    visit("arcRadius", arcRadius);
    visit("arcAngles", arcAngles);
    visit("cut", cut);
}

void Sprite::Shape::OnValidate() const {
    if (points.empty())
        throw std::invalid_argument("a shape needs points");
    if (arcRadius > 0 && (points.size() != 1 || arcAngles.y < arcAngles.x))
        throw std::invalid_argument("an arc needs one point, and arcAngles in rising order");
}

float Sprite::Distance(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    for (const Shape& shape : shapes)
        distance = shape.cut ? std::max(distance, -shape.Distance(point)) : std::min(distance, shape.Distance(point));
    return distance;
}

void Sprite::Fields(FieldVisitor& visit) {
    visit("shapes", shapes);
}

} // namespace Host
