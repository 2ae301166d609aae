/*
 * Checks vector helpers for orthogonals, rays, curves, view cones and nearest-thing searches. The
 * inputs are mostly small whole numbers, so many results can be compared exactly. The searches are
 * given ties on purpose, to fix which candidate wins.
 */
#include "lib/math/Vec3Math.h"

#include "lib/core/Markers.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using namespace KorvanLib::Math::Vec3Math;

TEST(Vec3MathTest, OnlyTheZeroVectorHasNoOrthogonal) {
    // Counts in base three through each vector whose parts are -1, 0 or 1.
    for (int i = 0; i < 27; ++i) {
        const Vec3 v(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        EXPECT_EQ(Dot(v, GetOrthogonal(v)), 0);
        EXPECT_EQ(GetOrthogonal(v) == Vec3(0), v == Vec3(0)) << i;
    }
    EXPECT_EQ(GetOrthogonal(Axis::Right), Axis::Down);
    EXPECT_EQ(GetOrthogonal(Axis::Forward), Axis::Down);
    EXPECT_EQ(GetOrthogonal(Axis::Up), Axis::Forward);
}

TEST(Vec3MathTest, RaysCurvesAndCones) {
    const Ray ray{{0, 0, -10}, {2, 1, 1}};
    EXPECT_EQ(RayToPointAtZ(ray, 0), Vec3(20, 10, 0));
    // The plane is behind the origin, at -1 times the direction, and is still reached.
    EXPECT_EQ(RayToPointAtY(ray, -1), Vec3(-2, -1, -11));
    EXPECT_EQ(RayToPointAtX(ray, 4), Vec3(4, 2, -8));
    // The weights at 0.25 are 27, 27, 9 and 1 sixty-fourths. The third argument gets the 1, so it
    // is the curve's end and the fourth is the second control point.
    EXPECT_THAT(CalculateBezier({0, 0, 0}, {64, 0, 0}, {0, 0, 64}, {0, 64, 0}, 0.25f), Near(Vec3(27, 9, 1)));

    // The point is about 63 degrees off forward, outside the 45. A last argument of 2 takes it in,
    // but not the point behind.
    EXPECT_FALSE(IsInsideFieldOfVision({}, Axis::Forward, {2, 0, 1}, 45, 0));
    EXPECT_TRUE(IsInsideFieldOfVision({}, Axis::Forward, {2, 0, 1}, 45, 2));
    EXPECT_FALSE(IsInsideFieldOfVision({}, Axis::Forward, {0, 0, -1}, 45, 2));
}

TEST(Vec3MathTest, OfEquallyNearThingsTheFirstWins) {
    // The repeated point makes a segment of no length, which must not lead to a division by zero.
    const Vec3 path[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    int segment = 9;
    EXPECT_EQ(GetClosestPointOnPath({12, 0, -2}, path, segment), path[1]);
    // The corner belongs to segments 0, 1 and 2 alike, and the first is reported.
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(GetClosestPointOnPath({9, 1, 5}, path, segment), Vec3(10, 0, 5));
    EXPECT_EQ(segment, 2);
    GetClosestPointOnPath({}, std::span(path, 1), segment);
    EXPECT_EQ(segment, -1);

    TestRun run;
    std::vector<Ref<Transform>> things;
    EXPECT_FALSE(FindClosest<Transform>({}, things));
    for (const float x : {3, 1, -1})
        things.emplace_back(CreateObject("Thing").GetTransform())->SetPosition({x, 0, 0});
    // The things at 1 and -1 are equally near, so the earlier one wins.
    EXPECT_EQ(FindClosest<Transform>({}, things), things[1]);
    EXPECT_THROW(FindClosest<KorvanLib::CharacterMono>({}, things), InvalidCastError);
}
