#pragma once

#include "host/math/Vector.h"

#include <charconv>
#include <string>
#include <string_view>

namespace KorvanLib::Utils {

/// The text form of a bool, a number (the shortest that reads back unchanged), a text, or anything with `ToString`.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char digits[32];
        return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return value.ToString();
    }
}

/// Such as "(1, 0.5, -2)".
template <glm::length_t N>
std::string ToText(const Host::Vec<N>& vector) {
    std::string text;
    for (glm::length_t axis = 0; axis < N; ++axis)
        text.append(axis == 0 ? "(" : ", ").append(ToText(vector[axis]));
    return text + ")";
}

} // namespace KorvanLib::Utils
