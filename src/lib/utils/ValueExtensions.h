/*
 * Returns changed copies of colours and vectors; the arguments come by value, so the caller's stay
 * the same.
 */
#pragma once

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace KorvanLib::ColorExtensions {

constexpr Host::Color KorChangeAlpha(Host::Color color, float newAlpha) {
    return {color.r, color.g, color.b, newAlpha};
}

} // namespace KorvanLib::ColorExtensions

namespace KorvanLib::VectorExtensions {

template <glm::length_t N>
Host::Vec<N> KorElementWiseMultiply(Host::Vec<N> vec, Host::Vec<N> other) {
    // Not a dot product: (1, 2) and (3, 4) give (3, 8).
    return vec * other;
}

} // namespace KorvanLib::VectorExtensions
