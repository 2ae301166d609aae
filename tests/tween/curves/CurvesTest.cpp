/*
 * Pins the easing curves and the interpolation helpers to known numbers. One test walks the easing
 * enum by index against a table of expected values, then tries indexes just outside it. The others
 * check sampling along a list of values, including the inputs it must reject, then overshoot and
 * the repeating shapes.
 */
#include "host/core/Errors.h"
#include "support/Near.h"
#include "tween/curves/Interpolations.h"

using namespace Host;
using namespace Korvan::Tween;
using Easing::EaseEnum;

// The sample times add up to 1, so In and Out rows mirror each other: BounceIn gives 0.01960 at
// 0.28, and BounceOut gives 1 - 0.01960 at 0.72.
TEST(EasingTest, EachNameSelectsItsCurve) {
    // With the values at 0.28 and at 0.72.
    const std::tuple<std::string, float, float> curves[] = {
        {"Linear", 0.28000f, 0.72000f},
        {"SmoothStart2", 0.07840f, 0.51840f},
        {"SmoothStart3", 0.02195f, 0.37325f},
        {"SmoothStart4", 0.00615f, 0.26874f},
        {"SmoothStart5", 0.00172f, 0.19349f},
        {"SmoothStart6", 0.00048f, 0.13931f},
        {"SmoothStop2", 0.48160f, 0.92160f},
        {"SmoothStop3", 0.62675f, 0.97805f},
        {"SmoothStop4", 0.73126f, 0.99385f},
        {"SmoothStop5", 0.80651f, 0.99828f},
        {"SmoothStop6", 0.86069f, 0.99952f},
        {"SmoothStart2Stop2", 0.15680f, 0.84320f},
        {"SmoothStart3Stop3", 0.08781f, 0.91219f},
        {"SmoothStart4Stop4", 0.04917f, 0.95083f},
        {"SmoothStart5Stop5", 0.02754f, 0.97246f},
        {"SmoothStart6Stop6", 0.01542f, 0.98458f},
        {"BounceIn", 0.01960f, 0.40710f},
        {"BounceOut", 0.59290f, 0.98040f},
        {"BounceInOut", 0.08295f, 0.91705f},
        {"ElasticIn", 0.00210f, -0.04437f},
        {"ElasticOut", 1.04437f, 0.99790f},
        {"ElasticInOut", 0.01916f, 0.98084f},
        {"Sin", 0.42578f, 0.90483f},
    };
    // Rows must stay in enum order, since this counter ties each row to its enum value. After the
    // loop it is one past the last row.
    int value = 0;
    for (const auto& [name, early, late] : curves) {
        SCOPED_TRACE(name);
        EXPECT_EQ(EnumNames(EaseEnum{})[value], name);
        const Easing::EasingFunction curve = GetEasingFunction(EaseEnum{value++});
        EXPECT_NEAR(curve(0.28f), early, 0.00001f);
        EXPECT_NEAR(curve(0.72f), late, 0.00001f);
        // ElasticInOut doesn't land exactly on 0 and 1. Powers of two keep the exact comparisons
        // valid.
        const float miss = name == "ElasticInOut" ? 1.0f / 2048 : 0;
        EXPECT_EQ(curve(0), -miss);
        EXPECT_EQ(curve(1), 1 + miss);
    }
    // Reaches a later bounce that neither table time touches.
    EXPECT_NEAR(Easing::BounceOut(0.85f), 0.94516f, 0.00001f);
    EXPECT_FALSE(GetEasingFunction(EaseEnum{value}));
    EXPECT_THROW(GetEasingFunction(EaseEnum{-1})(0), NullReferenceError);
}

TEST(InterpolationsTest, SamplesWalkTheirValuesEvenlyAndNeverLeaveThem) {
    const Vec3 points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Three points make two equal steps: 0.75 * 2 = 1.5, halfway from the second point to the
    // third.
    EXPECT_EQ(Interpolations::Sample(points, 0.75f), Vec3(10, 5, 0));
    EXPECT_EQ(Interpolations::Sample(points, 1), points[2]);
    EXPECT_EQ(Interpolations::Sample(std::array{Vec2(1, 2)}, 1), Vec3(1, 2, 0));
    EXPECT_THAT(Interpolations::Sample(std::array{NoRotation, Euler({0, 120, 0})}, 0.25f), Near(Euler({0, 30, 0})));
    // NAN fails every ordered comparison, so a plain below-0 or above-1 test would let it through.
    for (const float time : {-0.01f, 1.01f, NAN})
        EXPECT_THROW(Interpolations::Sample(points, time), std::out_of_range);
    EXPECT_THROW(Interpolations::Sample(std::span<const Vec3>(), 0), std::out_of_range);
}

TEST(InterpolationsTest, ShapesRepeatAndInterpolationOvershoots) {
    // Time is not clamped: 2 squared is 4, and 4 * 10 = 40.
    EXPECT_EQ(Interpolations::Interpolate(0, 10, 2, Easing::SmoothStart2), 40);
    const float swing[] = {0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f};
    const float pingPong[] = {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f};
    for (int i = 0; i <= 16; ++i) {
        // 17 samples give steps of 1/16, exact in float. Two repeats make a cycle 8 samples long,
        // so i = 16 is back at entry 0.
        const float time = Interpolations::NormalizedIdx(i, 17);
        EXPECT_EQ(Interpolations::Swing(time, 2), swing[i % 8]);
        EXPECT_EQ(Interpolations::PingPongRepeat(time, 2), pingPong[i % 8]);
    }
}
