#pragma once

#include "host/math/Vector.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Host {
class ContentValue;
}

namespace KorvanLib::DataStructures {

/// A pair of integers, such as a cell or a direction. Results of float arithmetic are truncated toward zero.
struct Vector2i {
    int x = 0;
    int y = 0;

    static const Vector2i Left, Right, Up, Down, Zero;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}

    /// `t` is clamped to 0..1.
    static Vector2i Lerp(Vector2i v1, Vector2i v2, float t) {
        return Truncated(Host::Lerp(v1.ToVector2(), v2.ToVector2(), t));
    }

    float Magnitude() const;
    Host::Vec2 ToVector2() const { return Host::Vec2(x, y); }
    bool Equals(Vector2i other) const { return *this == other; }
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 397) ^ y; }
    /// Such as "(3,-2)".
    std::string ToString() const;

    /// Content gives it as `[x, y]`.
    void Read(const Host::ContentValue& source);

    friend constexpr bool operator==(Vector2i, Vector2i) = default;
    friend constexpr Vector2i operator+(Vector2i a, Vector2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2i operator-(Vector2i a, Vector2i b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2i operator*(Vector2i v, int k) { return {v.x * k, v.y * k}; }
    friend constexpr Vector2i operator*(int k, Vector2i v) { return v * k; }
    friend Vector2i operator*(Vector2i v, float k) { return Truncated(v.ToVector2() * k); }
    friend Vector2i operator/(Vector2i v, float k) { return Truncated(v.ToVector2() / k); }

private:
    static Vector2i Truncated(Host::Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
};

inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

} // namespace KorvanLib::DataStructures

template <>
struct std::hash<KorvanLib::DataStructures::Vector2i> {
    std::size_t operator()(KorvanLib::DataStructures::Vector2i v) const {
        return static_cast<std::uint32_t>(v.GetHashCode());
    }
};
