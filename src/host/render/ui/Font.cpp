/*
 * Reads a TrueType file into memory and measures and rasterizes its characters through
 * stb_truetype. The constructor works out `emsPerUnit` once, and the other methods use it to turn
 * the font's own units into ems. `info` points into the bytes of `file`, so these must stay
 * unchanged while the font lives.
 */
#include "host/render/ui/Font.h"

#include "host/core/Platform.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Host {

std::string Font::DefaultPath() {
    return Platform::ProgramFolder() + "/fonts/Quicksand-Bold.ttf";
}

Font::Font(const std::string& path) : info(std::make_unique<stbtt_fontinfo>()) {
    std::ifstream stream(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(stream), {});
    // stb_truetype is given no length, so a missing file, which reads as no bytes, or a stub must
    // be turned away before its header is looked at.
    constexpr std::size_t HeaderSize = 12;
    if (file.size() < HeaderSize || stbtt_GetFontOffsetForIndex(file.data(), 0) != 0 ||
        !stbtt_InitFont(info.get(), file.data(), 0))
        throw std::runtime_error("cannot read the font " + path);
    emsPerUnit = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
}

// Stands here because deleting `info` needs the complete `stbtt_fontinfo`.
Font::~Font() = default;

float Font::CapitalHeight() const {
    int top = 0;
    stbtt_GetCodepointBox(info.get(), 'H', nullptr, nullptr, nullptr, &top);
    return top * emsPerUnit;
}

float Font::Advance(char32_t character, char32_t next) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(info.get(), character, &advance, nullptr);
    const int kerning = next != 0 ? stbtt_GetCodepointKernAdvance(info.get(), character, next) : 0;
    return (advance + kerning) * emsPerUnit;
}

DistanceField Font::Rasterize(char32_t character, float texelsPerEm) const {
    DistanceField field;
    // Offsets from the origin to the field's top left: with `top` -40 and a height of 50, the
    // bottom lies at 40 - 50 = -10.
    int left = 0;
    int top = 0;
    std::uint8_t* values = stbtt_GetCodepointSDF(info.get(), texelsPerEm * emsPerUnit, character, DistanceField::Spread,
                                                 DistanceField::Edge, DistanceField::ValuesPerTexel, &field.width,
                                                 &field.height, &left, &top);
    if (!values)
        return {};
    field.values.assign(values, values + field.width * field.height);
    stbtt_FreeSDF(values, nullptr);
    // The rasterizer's y points down.
    field.corner = Vec2(left, -top - field.height);
    return field;
}

} // namespace Host
