#pragma once

#include <algorithm>
#include <cmath>

namespace Host {

inline constexpr float Pi = 3.14159274f;
inline constexpr float DegToRad = 0.0174532924f;
inline constexpr float RadToDeg = 57.29578f;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// 1 for zero too, so that the result can always be used as a direction.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Wraps `value` into 0..length, also when it is negative.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// For floats, vectors and colours; goes on past the ends for `t` outside 0..1.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// For floats, vectors and colours; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace Host
