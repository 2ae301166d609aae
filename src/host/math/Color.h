/*
 * A plain colour value whose arithmetic works on each channel, opacity included. Nothing is
 * clamped, so results can leave 0..1: white plus red is {2, 1, 1, 2}.
 */
#pragma once

namespace Host {

/// sRGB and opacity, each 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Fades the opacity as well: half of `White` is {0.5, 0.5, 0.5, 0.5}.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
// Opaque, unlike a default `Color`, whose opacity is 0.
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
} // namespace Colors

} // namespace Host
