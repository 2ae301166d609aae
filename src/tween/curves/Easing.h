#pragma once

#include <concepts>
#include <span>

/// Curves from a normalized time to an eased fraction. None clamps its input. All but `ElasticInOut` give exactly 0
/// at 0 and exactly 1 at 1.
namespace Korvan::Tween::Easing {

/// A curve as a value: one of those below, a lambda that captures nothing, or none.
class EasingFunction {
public:
    using Curve = float (*)(float);

    EasingFunction() = default;
    template <std::convertible_to<Curve> F>
    constexpr EasingFunction(F function) : curve(function) {}

    explicit operator bool() const { return curve != nullptr; }
    /// Raises a `NullReferenceError` when there is no curve.
    float operator()(float normalizedTime) const;

    friend bool operator==(EasingFunction, EasingFunction) = default;

private:
    Curve curve = nullptr;
};

enum class EaseEnum {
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

std::span<const char* const> EnumNames(EaseEnum);

/// No curve for a value that the enumeration does not name.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

float Linear(float normalizedTime);

/// These start slowly; the number is the power of the time.
float SmoothStart2(float normalizedTime);
float SmoothStart3(float normalizedTime);
float SmoothStart4(float normalizedTime);
float SmoothStart5(float normalizedTime);
float SmoothStart6(float normalizedTime);

/// These end slowly.
float SmoothStop2(float normalizedTime);
float SmoothStop3(float normalizedTime);
float SmoothStop4(float normalizedTime);
float SmoothStop5(float normalizedTime);
float SmoothStop6(float normalizedTime);

/// These do both, and pass 0.5 at half time.
float SmoothStart2Stop2(float normalizedTime);
float SmoothStart3Stop3(float normalizedTime);
float SmoothStart4Stop4(float normalizedTime);
float SmoothStart5Stop5(float normalizedTime);
float SmoothStart6Stop6(float normalizedTime);

float BounceIn(float k);
float BounceOut(float k);
float BounceInOut(float k);

/// These swing past 0 and 1. `ElasticInOut` also misses both ends, by 1/2048.
float ElasticIn(float k);
float ElasticOut(float k);
float ElasticInOut(float k);

/// The first quarter of a sine wave.
float Sin(float t);

} // namespace Korvan::Tween::Easing
