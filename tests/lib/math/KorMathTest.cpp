/*
 * Checks plane geometry, angles, index arithmetic and walks along paths against results that can
 * be worked out by hand. Rounded results are compared within a tolerance, exact ones directly.
 * Degenerate input such as empty polygons, parallel lines and paths without length has its own
 * expected answers, and the walking functions must throw where they could not end.
 */
#include "lib/math/KorMath.h"

#include "support/Near.h"

using namespace Host;
using namespace KorvanLib::KorMath;
using testing::ElementsAre;
using Points = std::vector<Vec2>;

namespace {

auto At(float x, float y) {
    return Near(Vec2(x, y), 0.001f);
}

} // namespace

TEST(KorMathTest, Containment) {
    // The corner at (2, 1) cuts a notch into the top edge, so (2, 2) lies within the bounds but
    // outside the shape.
    const Points notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsInsidePolygon(notched, {0.5f, 2}));
    EXPECT_FALSE(IsInsidePolygon(notched, {2, 2}));
    EXPECT_FALSE(IsInsidePolygon({}, {0, 0}));
    EXPECT_FALSE(IsPathClockwise(notched));
    EXPECT_TRUE(IsPathClockwise(ShapeRect({5, -5}, {2, 4})));

    const Vec2 a(0, 0), b(1, 0), c(0, 1);
    // The corner a counts as inside. InsideTriangle accepts only the counterclockwise order a, b,
    // c, while DoesTriangleContains takes either.
    for (const auto& [point, inside] : {std::pair(Vec2(0.2f), true), {a, true}, {Vec2(0.6f), false}}) {
        EXPECT_EQ(InsideTriangle(a, b, c, point), inside);
        EXPECT_FALSE(InsideTriangle(a, c, b, point));
        EXPECT_EQ(DoesTriangleContains(a, b, c, point), inside);
        EXPECT_EQ(DoesTriangleContains(a, c, b, point), inside);
    }
    // The weight of the first corner comes last: 1 - 0.5 - 0.2 = 0.3.
    EXPECT_THAT(Barycentric({0.5f, 0.2f, 0}, {}, Axis::Right, Axis::Up), Near(Vec3(0.5f, 0.2f, 0.3f)));
    // Corners on one line span no area to divide by, so the answer is -1 in each part.
    EXPECT_EQ(Barycentric({}, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}), Vec3(-1));
    EXPECT_TRUE(AreColinear({1, 1}, {2, 3}, {4, 7}));
    EXPECT_FALSE(AreColinear({1, 1}, {2, 3}, {4, 7.01f}));
}

TEST(KorMathTest, Intersections) {
    for (const bool includeEnds : {false, true}) {
        EXPECT_TRUE(AreLinesIntersecting({0, 0}, {2, 0}, {1, -1}, {1, 3}, includeEnds));
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {2, 0}, {2, -1}, {2, 1}, includeEnds));
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {2, 0}, {1, 1}, {1, 3}, includeEnds));
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {2, 0}, {1, 0}, {3, 0}, includeEnds));
    }
    bool lines, segments;
    Vec2 crossing, close1, close2;
    FindLineIntersection({0, 0}, {1, 0}, {2, -1}, {2, 3}, lines, segments, crossing, close1, close2);
    EXPECT_TRUE(lines && !segments);
    // The lines cross at x = 2, beyond the first segment, whose nearest point is therefore its end
    // (1, 0).
    EXPECT_THAT(Points({crossing, close1, close2}), ElementsAre(At(2, 0), At(1, 0), At(2, 0)));
    EXPECT_TRUE(FindLineSegmentIntersection({0, 0}, {2, 0}, {2, -1}, {2, 3}, crossing));
    // Parallel lines first, then one line twice: neither has a single crossing, and the output
    // becomes NaN.
    for (const float y : {1, 0}) {
        EXPECT_FALSE(FindLineIntersection({0, 0}, {1, 0}, {0, y}, {1, y}, crossing));
        EXPECT_TRUE(std::isnan(crossing.x));
    }
}

TEST(KorMathTest, AnglesNormalsAndIndices) {
    EXPECT_NEAR(ClockwiseAngle(Vec2(1, 0), Vec2(0, 1)), 270, 0.001f);
    EXPECT_NEAR(ClockwiseAngle(Axis::Right, Axis::Up, Axis::Back), 90, 0.001f);
    EXPECT_EQ(ClockwiseAngle(Vec2(1, 0), Vec2(1, 0)), 0);
    EXPECT_NEAR(AngleBetweenLineAndPoint({1, 1}, {5, 1}, {0, 0}), 135, 0.001f);
    // The normal points away from the third point; when that lies on the line, as below, the
    // result is (0, 1).
    EXPECT_THAT(GetNormal({0, 0}, {2, 0}, {1, 5}), At(0, -1));
    EXPECT_THAT(GetNormal({0, 0}, {2, 0}, {1, 0}), At(0, 1));
    EXPECT_THAT(Project(Vec2(3, 4), Vec2(0, 2)), At(0, 4));
    // In y the tangents are 0 and 0.5, and halfway the second weighs -1/8: 0.5 - 0.0625 = 0.4375.
    EXPECT_THAT(HermiteInterpolate({-1, 0}, {0, 0}, {1, 1}, {2, 1}, 0.5f, 0.5f, 1), At(0.5f, 0.4375f));
    EXPECT_EQ(SmoothStep(2.5f, 0, 10), 0.25f);
    EXPECT_TRUE(AreSignsSame(0, -0.0f) && !AreSignsSame(0, 1));
    EXPECT_EQ(RepeatIndex(-6, 5), 4);
    EXPECT_EQ(IdxClockwiseDistance(4, 1, 5), 2);
    EXPECT_THAT(ShapeCircle(Vec2(1, 0), 1, 4), ElementsAre(At(1, 1), At(0, 0), At(1, -1), At(2, 0)));
}

TEST(KorMathTest, CornersAreRoundedWithinHalfTheirEdges) {
    const Points bend{{0, 0}, {10, 0}, {10, 10}};
    // A quarter turn in steps of 40 degrees makes two pieces, so one point lies between the arc's
    // ends.
    EXPECT_THAT(SmoothLine(bend, 1, 40, false),
                ElementsAre(At(0, 0), At(9, 0), At(9.707f, 0.293f), At(10, 1), At(10, 10)));
    // The radius of 50 is cut to 5, half of an edge of 10, so arcs at neighbouring corners cannot
    // overlap.
    EXPECT_THAT(SmoothLine(bend, 50, 40, false),
                ElementsAre(At(0, 0), At(5, 0), At(8.536f, 1.464f), At(10, 5), At(10, 10)));
    // Only one step of 50 degrees fits into 90, which leaves the corner as it was.
    EXPECT_EQ(SmoothLine(bend, 1, 50, false), bend);
    EXPECT_EQ(SmoothLine(ShapeRect({}, {4, 4}), 1, 20, true).size(), 20u);
    EXPECT_EQ(SmoothLine(Points{{0, 0}, {1, 0}, {2, 0}, {2, 0}}, 1, 5, false), (Points{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(KorMathTest, WalksAlwaysEnd) {
    const Points hook{{0, 0}, {4, 0}, {4, 1}, {0, 1}};
    EXPECT_EQ(GetLineLength(hook, true), 10);
    Points samples;
    SamplePath(hook, samples, 3.5f);
    // The sample at 7 is 2 past the corner at 5. The path's last point is added although it is
    // less than a step further.
    EXPECT_THAT(samples, ElementsAre(At(0, 0), At(3.5f, 0), At(2, 1), At(0, 1)));
    // With steps like these a walk would stand still or go backwards; 1e-20 is lost when added to
    // a larger float.
    for (const float step : {0.0f, -1.0f, 1e-20f, NAN})
        EXPECT_THROW(SamplePath(hook, samples, step), std::invalid_argument);

    int index = 2;
    float distance = 1;
    NextPoint(hook, index, distance, 18.5f);
    // The start is 5 + 1 = 6 along a loop of 10. Then 6 + 18.5 = 24.5 wraps to 4.5, which is 0.5
    // past point 1.
    EXPECT_EQ(std::pair(index, distance), std::pair(1, 0.5f));
    // Three equal points form a loop of length zero, which could be circled without using up any
    // distance.
    EXPECT_THROW(NextPoint(Points(3), index, distance, 1), std::invalid_argument);
}
