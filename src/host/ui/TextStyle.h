#pragma once

#include "host/math/Color.h"

#include <array>

namespace Host {

enum class TextAlignment { Left, Center, Right };

constexpr auto EnumNames(TextAlignment) {
    return std::array{"Left", "Center", "Right"};
}

struct TextStyle {
    /// The height of an em; capitals are about 0.7 of it.
    float fontSize = 24;
    Color color = Colors::White;
    TextAlignment alignment = TextAlignment::Center;
    /// Whether tags in the text are obeyed rather than shown.
    bool rich = false;
};

} // namespace Host
