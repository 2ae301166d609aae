/*
 * Pins down the conventions of the math helpers: the order and sense of turns, the results for
 * degenerate input, and where ranges end. Results that are rounded are compared through Near, and
 * those that must hit a limit are compared exactly.
 */
#include "host/core/Random.h"
#include "host/math/Geometry.h"
#include "support/Near.h"

#include <set>

using namespace Host;

TEST(Math, EulerTurnsAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::Forward, Near(Axis::Down));
    // z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, Near(Axis::Right));
    // z takes up to left, x leaves left alone, y takes left to forward.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Up, Near(Axis::Forward));
}

TEST(Math, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(Vec3(0.000001f, 0, 0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
    EXPECT_THAT(AngleAxis(30, Vec3(0)), Near(NoRotation));
    EXPECT_THAT(LookRotation(Vec3(0)), Near(NoRotation));
    for (const Vec3& direction : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, Near(direction));
        // Many half turns lead from a direction to its opposite, so the axis has to be chosen
        // without dividing by a zero cross product.
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, Near(-direction));
    }
}

TEST(Math, RotationsBlendTheShortWayAndNeverOvershoot) {
    const Quat from = Euler({0, 0, 10});
    const Quat to = Euler({0, 0, 350});
    EXPECT_THAT(Lerp(from, to, 0.5f), Near(NoRotation));
    // 350 is -10, so the short way from 10 is -20 degrees, and twice that ends at -30.
    EXPECT_THAT(SlerpUnclamped(from, to, 2), Near(Euler({0, 0, -30})));
    EXPECT_THAT(RotateTowards(from, to, 5), Near(Euler({0, 0, 5})));
    EXPECT_EQ(RotateTowards(from, to, 25), to);
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(1, 2, 3), 9), Vec3(1, 2, 3));
}

TEST(Math, SignedAnglesArePositiveCounterClockwise) {
    EXPECT_FLOAT_EQ(SignedAngle(Vec2(1, 0), Vec2(0, 2)), 90);
    // The sense is that of Euler, where a positive turn about y takes forward to right.
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90);
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Back, Axis::Up), 180);
}

TEST(Random, FillsItsRangesAndStaysInThem) {
    Random random(7);
    std::set<int> seen;
    Vec3 sum;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.Range(-2, 2));
        const Vec3 direction = random.UnitVector();
        ASSERT_NEAR(Length(direction), 1, 0.0001);
        sum += direction;
    }
    // The upper bound of Range is excluded.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // Each component of the mean strays by about 0.018, so 0.1 leaves ample room.
    EXPECT_THAT(sum / 1000.0f, Near(Vec3(0), 0.1f));
}
