#pragma once

#include "host/math/Vector.h"

#include <vector>

namespace Host {

class FieldVisitor;

/// A vector icon of one colour, which its `Image` gives. It is drawn in a square from -50 to 50, with y up.
struct Sprite {
    static constexpr float Extent = 50;

    /// All that lies within `radius` of a path: one point gives a disc, several a line with round ends and joints.
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        /// Closes the path and fills it.
        bool filled = false;
        /// Above 0, the path is an arc of this radius round the one point.
        float arcRadius = 0;
        /// Where the arc begins and ends: degrees counter-clockwise from the right.
        Vec2 arcAngles{0, 360};
        /// Cuts the shape out of those before it.
        bool cut = false;

        float Distance(Vec2 point) const;

        void Fields(FieldVisitor& visit);
        void OnValidate() const;
    };

    std::vector<Shape> shapes;

    /// From the outline: negative inside.
    float Distance(Vec2 point) const;

    void Fields(FieldVisitor& visit);
};

} // namespace Host
