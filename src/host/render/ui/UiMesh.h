#pragma once

#include "host/render/ui/TextLayout.h"
#include "host/render/ui/UiAtlas.h"

namespace Host {

/// Panels, icons and glyphs all are a distance from an outline, so one draw call takes any mix of them.
struct UiVertex {
    Vec3 position;
    /// From a panel's middle, or in the atlas's texels.
    Vec2 point;
    /// Half a panel's size; negative for what lies in the atlas.
    Vec2 halfSize;
    /// How far the outline is moved outward, which rounds its corners, and how far it is blurred.
    Vec2 edge;
    Color color;
};

/// The triangles of a `UiList`. Keep one from frame to frame: it reuses its memory and its atlas.
class UiMesh {
public:
    /// Three to a triangle: first those in the world, then the overlay's.
    std::vector<UiVertex> vertices;
    int worldVertexCount = 0;
    UiAtlas atlas;

    /// The first text reads the font, and raises an error when that cannot be done.
    void Build(const UiList& list);

private:
    void AddAll(const UiList& list);
    void Add(const UiItem& item, const UiPanel& panel);
    void Add(const UiItem& item, const UiIcon& icon);
    void Add(const UiItem& item, const UiText& text);
    /// `frame` is the rectangle that the entry's area is a part of.
    void AddField(const UiItem& item, const Rect& frame, const UiAtlas::Entry& entry, Color color);
    void AddQuad(const UiItem& item, const Rect& rect, const Rect& points, UiVertex vertex);

    std::optional<Font> font;
    std::vector<PlacedCharacter> characters;
};

} // namespace Host
