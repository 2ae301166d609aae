#pragma once

#include "host/render/ui/Font.h"
#include "host/ui/Rect.h"
#include "host/ui/Sprite.h"

#include <map>

namespace Host {

/// Keeps the books of one texture that holds the distance fields of glyphs and sprites, each made on first use.
class UiAtlas {
public:
    /// Texels along a side.
    static constexpr int Size = 1024;
    static constexpr float TexelsPerEm = 64;

    struct Entry {
        /// In the texture, whose rows run from the top of each field down. Of no size for a blank.
        Rect texels;
        /// What those texels cover: in ems from a glyph's origin, or in parts of a sprite's rectangle.
        Rect area;
    };

    /// A field that is yet to be copied into the texture, with its first texel at x, y.
    struct Upload {
        int x;
        int y;
        DistanceField field;
    };

    Entry Find(char32_t character, const Font& font);
    Entry Find(const std::shared_ptr<const Sprite>& sprite);

    /// Whether something found no room, and was given a blank entry. Starting over with a new atlas makes room.
    bool Overflowed() const { return overflowed; }

    /// Whoever owns the texture empties this.
    std::vector<Upload> uploads;

private:
    Entry Add(DistanceField field, float texelsPerUnit);

    std::map<char32_t, Entry> glyphs;
    /// Owning the sprites keeps a new one from turning up at an old one's address.
    std::map<std::shared_ptr<const Sprite>, Entry> sprites;
    int nextX = 0;
    int rowY = 0;
    int rowHeight = 0;
    bool overflowed = false;
};

} // namespace Host
