#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Host {

// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space,
};
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Space) + 1;

/// The key called by a letter, a digit or "space", in either case.
std::optional<Key> KeyNamed(std::string_view name);

} // namespace Host
