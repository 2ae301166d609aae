/*
 * Computes the easing curves and finds them by EaseEnum value. The smooth curves are powers of the
 * time, mirrored for a slow end and joined at the middle for both; the bounce and elastic ones
 * derive from a parabola and a fading sine. Names and Curves are tables indexed by the
 * enumeration, so their order has to follow it.
 */
#include "tween/curves/Easing.h"

#include "host/core/Errors.h"
#include "host/math/Scalar.h"

#include <array>

namespace Korvan::Tween::Easing {
namespace {

// The product starts at `base`, so an exponent of 1 or less gives `base` itself. Power(0.5, 3) is
// 0.125.
float Power(float base, int exponent) {
    float product = base;
    for (int i = 1; i < exponent; ++i)
        product *= base;
    return product;
}

float SmoothStop(float t, int exponent) {
    return 1 - Power(1 - t, exponent);
}

float SmoothStartStop(float t, int exponent) {
    const float u = 2 * t;
    return u < 1 ? 0.5f * Power(u, exponent) : 0.5f + 0.5f * (1 - Power(2 - u, exponent));
}

// 7.5625 is 2.75 squared, so the parabola reaches 1 at an offset of 1 / 2.75.
float Arc(float offset) {
    return 7.5625f * offset * offset;
}

// A sine of period 0.4, moved by a quarter of it, so that it is -1 at 0 and crosses 0 at 0.1.
float Wave(float k) {
    return std::sin((k - 0.1f) * (2 * Host::Pi) / 0.4f);
}

constexpr std::array Names{
    "Linear",
    "SmoothStart2",
    "SmoothStart3",
    "SmoothStart4",
    "SmoothStart5",
    "SmoothStart6",
    "SmoothStop2",
    "SmoothStop3",
    "SmoothStop4",
    "SmoothStop5",
    "SmoothStop6",
    "SmoothStart2Stop2",
    "SmoothStart3Stop3",
    "SmoothStart4Stop4",
    "SmoothStart5Stop5",
    "SmoothStart6Stop6",
    "BounceIn",
    "BounceOut",
    "BounceInOut",
    "ElasticIn",
    "ElasticOut",
    "ElasticInOut",
    "Sin",
};

constexpr std::array Curves{
    Linear,
    SmoothStart2,
    SmoothStart3,
    SmoothStart4,
    SmoothStart5,
    SmoothStart6,
    SmoothStop2,
    SmoothStop3,
    SmoothStop4,
    SmoothStop5,
    SmoothStop6,
    SmoothStart2Stop2,
    SmoothStart3Stop3,
    SmoothStart4Stop4,
    SmoothStart5Stop5,
    SmoothStart6Stop6,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Sin,
};

// Checks the lengths, not the order. It takes Sin for the last enumerator, so a value added after
// that has to be named here instead.
static_assert(Names.size() == Curves.size() && Curves.size() == static_cast<std::size_t>(EaseEnum::Sin) + 1);

} // namespace

float EasingFunction::operator()(float normalizedTime) const {
    if (!curve)
        throw Host::NullReferenceError("an easing function without a curve was called");
    return curve(normalizedTime);
}

std::span<const char* const> EnumNames(EaseEnum) {
    return Names;
}

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
    // A negative value turns into a huge index here and fails the range check.
    const auto index = static_cast<std::size_t>(easingFunction);
    return index < Curves.size() ? Curves[index] : nullptr;
}

float Linear(float normalizedTime) {
    return normalizedTime;
}

float SmoothStart2(float normalizedTime) {
    return Power(normalizedTime, 2);
}

float SmoothStart3(float normalizedTime) {
    return Power(normalizedTime, 3);
}

float SmoothStart4(float normalizedTime) {
    return Power(normalizedTime, 4);
}

float SmoothStart5(float normalizedTime) {
    return Power(normalizedTime, 5);
}

float SmoothStart6(float normalizedTime) {
    return Power(normalizedTime, 6);
}

float SmoothStop2(float normalizedTime) {
    return SmoothStop(normalizedTime, 2);
}

float SmoothStop3(float normalizedTime) {
    return SmoothStop(normalizedTime, 3);
}

float SmoothStop4(float normalizedTime) {
    return SmoothStop(normalizedTime, 4);
}

float SmoothStop5(float normalizedTime) {
    return SmoothStop(normalizedTime, 5);
}

float SmoothStop6(float normalizedTime) {
    return SmoothStop(normalizedTime, 6);
}

float SmoothStart2Stop2(float normalizedTime) {
    return SmoothStartStop(normalizedTime, 2);
}

float SmoothStart3Stop3(float normalizedTime) {
    return SmoothStartStop(normalizedTime, 3);
}

float SmoothStart4Stop4(float normalizedTime) {
    return SmoothStartStop(normalizedTime, 4);
}

float SmoothStart5Stop5(float normalizedTime) {
    return SmoothStartStop(normalizedTime, 5);
}

float SmoothStart6Stop6(float normalizedTime) {
    return SmoothStartStop(normalizedTime, 6);
}

float BounceIn(float k) {
    return 1 - BounceOut(1 - k);
}

// Four arcs that meet at 1, with lowest points of 0, 0.75, 0.9375 and 0.984375. At 0.5 the second
// arc is 0.125 / 2.75 from its centre and gives 0.75 + 0.015625.
float BounceOut(float k) {
    if (k < 1 / 2.75f)
        return Arc(k);
    if (k < 2 / 2.75f)
        return 0.75f + Arc(k - 1.5f / 2.75f);
    if (k < 2.5f / 2.75f)
        return 0.9375f + Arc(k - 2.25f / 2.75f);
    return 0.984375f + Arc(k - 2.625f / 2.75f);
}

float BounceInOut(float k) {
    return k < 0.5f ? BounceIn(2 * k) * 0.5f : 0.5f + BounceOut(2 * k - 1) * 0.5f;
}

// The ends are returned as they are, since the formula would give -1/1024 at 0.
float ElasticIn(float k) {
    return k == 0 || k == 1 ? k : -(std::exp2(10 * (k - 1)) * Wave(k - 1));
}

// Passes its target early: at 0.2 the wave is at its peak and the result is 1 + 0.25.
float ElasticOut(float k) {
    return k == 0 || k == 1 ? k : 1 + std::exp2(-10 * k) * Wave(k);
}

float ElasticInOut(float k) {
    const float a = 2 * k - 1;
    return a < 0 ? std::exp2(10 * a) * -0.5f * Wave(a) : 1 + std::exp2(-10 * a) * Wave(a) * 0.5f;
}

float Sin(float t) {
    return std::sin(t * Host::Pi * 0.5f);
}

} // namespace Korvan::Tween::Easing
