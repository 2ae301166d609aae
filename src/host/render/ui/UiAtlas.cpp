/*
 * Packs distance fields into one texture, row by row, each row as high as its tallest field. On a
 * miss, `Find` rasterizes what is asked for and hands it to `Add`, which picks the place, queues
 * the texels in `uploads` and returns the entry to remember.
 */
#include "host/render/ui/UiAtlas.h"

#include <utility>

namespace Host {
namespace {

constexpr int TexelsPerSprite = 100;

DistanceField Rasterize(const Sprite& sprite) {
    constexpr int Side = TexelsPerSprite + 2 * DistanceField::Spread;
    constexpr float UnitsPerTexel = 2 * Sprite::Extent / TexelsPerSprite;
    DistanceField field{Side, Side, {}, Vec2(-DistanceField::Spread)};
    field.values.reserve(Side * Side);
    // Bottom row last, because a field is stored from the top while y points up here.
    for (int row = Side - 1; row >= 0; --row)
        for (int column = 0; column < Side; ++column) {
            const Vec2 point = (Vec2(column, row) + 0.5f - Side / 2.0f) * UnitsPerTexel;
            // Two texels outside the outline give 128 - 2 * 12.8 = 102.4, stored as 102; from ten
            // texels on it is 0.
            const float value =
                DistanceField::Edge - sprite.Distance(point) / UnitsPerTexel * DistanceField::ValuesPerTexel;
            field.values.push_back(value > 0 ? static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)) : 0);
        }
    return field;
}

} // namespace

UiAtlas::Entry UiAtlas::Find(char32_t character, const Font& font) {
    const auto [found, isNew] = glyphs.try_emplace(character);
    // A blank entry is remembered as well, so what has no outline or found no room is not
    // rasterized again.
    if (isNew)
        found->second = Add(font.Rasterize(character, TexelsPerEm), TexelsPerEm);
    return found->second;
}

UiAtlas::Entry UiAtlas::Find(const std::shared_ptr<const Sprite>& sprite) {
    const auto [found, isNew] = sprites.try_emplace(sprite);
    if (isNew)
        found->second = Add(Rasterize(*sprite), TexelsPerSprite);
    return found->second;
}

UiAtlas::Entry UiAtlas::Add(DistanceField field, float texelsPerUnit) {
    if (field.values.empty())
        return {};
    if (nextX + field.width > Size) {
        nextX = 0;
        rowY += std::exchange(rowHeight, 0);
    }
    if (rowY + field.height > Size) {
        overflowed = true;
        return {};
    }
    // Leaving the outermost texels out keeps filtering from reaching a neighbour.
    const Vec2 size(field.width, field.height);
    // Grown by -1 just as the texels are below, so that both still cover the same part.
    const Rect area = Rect{field.corner, size}.Grown(-1);
    const Entry entry{Rect{Vec2(nextX, rowY), size}.Grown(-1), {area.min / texelsPerUnit, area.size / texelsPerUnit}};
    rowHeight = std::max(rowHeight, field.height);
    const int x = std::exchange(nextX, nextX + field.width);
    uploads.push_back({x, rowY, std::move(field)});
    return entry;
}

} // namespace Host
