#pragma once

#include "host/math/Color.h"

#include <array>
#include <cstdint>

namespace Host {

class ContentValue;
class FieldVisitor;

/// The named colours of a scene. Scenery is painted by name, so another palette gives all of it other colours.
struct Palette {
    static constexpr std::array Names{"sky",   "horizon", "wall",    "trim", "accent",
                                      "glass", "ground",  "foliage", "city", "cloud"};
    static constexpr std::size_t Size = Names.size();

    /// In the order of `Names`.
    std::array<Color, Size> colors;
    /// What a lit colour is multiplied by in full sun, and in full shade.
    Color sunlight = Colors::White;
    Color shade{0.7f, 0.72f, 0.86f, 1};

    /// A blue sky, and light grey for everything else.
    Palette();

    /// The top of the sky.
    Color Sky() const { return colors[0]; }
    /// The foot of the sky, and the haze that distant things fade into.
    Color Horizon() const { return colors[1]; }

    void Fields(FieldVisitor& visit);
};

/// A colour in content: "#rrggbb", "#rrggbbaa", or the name of one of the palette's.
struct Paint {
    static constexpr std::uint8_t NoSlot = Palette::Size;

    Color color = Colors::White;
    /// An index into `Palette::colors`.
    std::uint8_t slot = NoSlot;

    Paint() = default;
    Paint(Color color) : color(color) {}

    Color In(const Palette& palette) const { return slot == NoSlot ? color : palette.colors[slot]; }

    void Read(const ContentValue& source);
};

} // namespace Host
