/*
 * Blends between two values by an easing curve, walks lists of values, and folds a normalized time
 * into repeating patterns. Steps use these functions to turn their time into a part of the pose.
 */
#include "tween/curves/Interpolations.h"

#include <stdexcept>

using namespace Host;

namespace Korvan::Tween::Interpolations {
namespace {

template <class T>
T SampleWith(std::span<const T> values, float nTime, auto blend) {
    // With five values a time of 0.3 gives x = 1.2, a fifth of the way from element 1 to 2. At
    // time 1 both indices are the last, so nothing is read past the end.
    const float last = static_cast<float>(values.size()) - 1;
    const float x = last * nTime;
    // Written as a negation so that NaN fails too. An empty list makes `last` -1, and then no x
    // can pass.
    if (!(x >= 0 && x <= last))
        throw std::out_of_range("a sample was taken outside its values");
    const float below = std::floor(x);
    return blend(values[static_cast<std::size_t>(below)], values[static_cast<std::size_t>(std::ceil(x))], x - below);
}

} // namespace

float Interpolate(float start, float end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec2 Interpolate(Vec2 start, Vec2 end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec3 Interpolate(Vec3 start, Vec3 end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec3 Sample(std::span<const Vec3> values, float nTime) {
    return SampleWith(values, nTime, Lerp<Vec3>);
}

Vec3 Sample(std::span<const Vec2> values, float nTime) {
    return Vec3(SampleWith(values, nTime, Lerp<Vec2>), 0);
}

Quat Sample(std::span<const Quat> values, float nTime) {
    return SampleWith(values, nTime, Slerp);
}

float NormalizedIdx(int i, int length) {
    return static_cast<float>(i) / static_cast<float>(length - 1);
}

float PingPong(float normalizedTime) {
    return 2 * (normalizedTime < 0.5f ? normalizedTime : 1 - normalizedTime);
}

float Swing(float normalizedTime, int nSwingNumber) {
    // At the end of the last period r is 0 again, which gives 0.5, the middle.
    const float r = Repeat(normalizedTime, nSwingNumber);
    if (r <= 0.25f)
        return 0.5f - 2 * r;
    return r >= 0.75f ? 1 - 2 * (r - 0.75f) : 2 * (r - 0.25f);
}

float Repeat(float normalizedTime, int nRepeat) {
    // The qualifier matters: a plain Repeat would call this function again without end.
    return Host::Repeat(static_cast<float>(nRepeat) * normalizedTime, 1);
}

float PingPongRepeat(float normalizedTime, int nRepeat) {
    return PingPong(Repeat(normalizedTime, nRepeat));
}

} // namespace Korvan::Tween::Interpolations
