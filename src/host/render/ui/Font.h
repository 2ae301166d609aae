#pragma once

#include "host/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace Host {

/// Distances from an outline, a byte each, row by row from the top.
struct DistanceField {
    /// The value on the outline; it rises inward.
    static constexpr int Edge = 128;
    /// How many texels the values reach to either side of the outline.
    static constexpr int Spread = 10;
    static constexpr float ValuesPerTexel = static_cast<float>(Edge) / Spread;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
    /// Where its bottom left corner lies, in texels from the origin of what it shows.
    Vec2 corner;
};

/// A TrueType font. Lengths are in ems. A character that it lacks gives its stand-in glyph.
class Font {
public:
    /// The UI's font, which the build puts beside the programs.
    static std::string DefaultPath();

    /// Raises a `std::runtime_error` when the file is missing or is no font.
    explicit Font(const std::string& path);
    ~Font();

    float CapitalHeight() const;
    /// From the origin of `character` to that of the one after it, which is 0 at the end of a line.
    float Advance(char32_t character, char32_t next) const;
    /// Empty for a blank.
    DistanceField Rasterize(char32_t character, float texelsPerEm) const;

private:
    std::vector<std::uint8_t> file;
    std::unique_ptr<stbtt_fontinfo> info;
    float emsPerUnit = 0;
};

} // namespace Host
