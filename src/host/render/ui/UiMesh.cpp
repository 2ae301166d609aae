/*
 * Turns a `UiList` into triangles that one draw call can take. `AddAll` sends each item to the
 * `Add` for its content, and all of them end in `AddQuad`. A panel carries its shape in its
 * vertices, while icons and glyphs point to their fields in the atlas.
 */
#include "host/render/ui/UiMesh.h"

namespace Host {

void UiMesh::Build(const UiList& list) {
    AddAll(list);
    if (atlas.Overflowed()) {
        // The vertices so far point to places in the old atlas, so everything is added again. The
        // new one holds just what this list needs; what finds no room even then stays blank.
        atlas = {};
        AddAll(list);
    }
}

void UiMesh::AddAll(const UiList& list) {
    const auto addItems = [&](const std::vector<UiItem>& items) {
        for (const UiItem& item : items)
            std::visit([&](const auto& content) { Add(item, content); }, item.content);
    };
    vertices.clear();
    addItems(list.world);
    worldVertexCount = static_cast<int>(vertices.size());
    addItems(list.overlay);
}

void UiMesh::Add(const UiItem& item, const UiPanel& panel) {
    const Vec2 half = item.rect.size * 0.5f;
    if (half.x <= 0 || half.y <= 0)
        return;
    constexpr float SmoothingMargin = 2;
    // A radius beyond half the shorter side would make `half - radius` negative, which marks a
    // vertex as lying in the atlas.
    const float radius = std::min({panel.cornerRadius, half.x, half.y});
    // The quad reaches past the panel to leave room for the blurred edge.
    const Rect rect = item.rect.Grown(panel.softness + SmoothingMargin);
    AddQuad(item, rect, {rect.size * -0.5f, rect.size}, {{}, {}, half - radius, {radius, panel.softness}, panel.color});
}

void UiMesh::Add(const UiItem& item, const UiIcon& icon) {
    AddField(item, item.rect, atlas.Find(icon.sprite), icon.color);
}

void UiMesh::Add(const UiItem& item, const UiText& text) {
    if (!font)
        font.emplace(Font::DefaultPath());
    LayOutText(text, item.rect, *font, characters);
    for (const PlacedCharacter& placed : characters)
        AddField(item, {placed.origin, Vec2(text.style.fontSize)}, atlas.Find(placed.character, *font), placed.color);
}

void UiMesh::AddField(const UiItem& item, const Rect& frame, const UiAtlas::Entry& entry, Color color) {
    if (entry.texels.size.x == 0)
        return;
    // Starts at the field's last row and has a negative height, because texture rows run down
    // while the quad's y runs up.
    const Rect upright{entry.texels.At({0, 1}), entry.texels.size * Vec2(1, -1)};
    AddQuad(item, {frame.At(entry.area.min), frame.size * entry.area.size}, upright, {{}, {}, Vec2(-1), {}, color});
}

void UiMesh::AddQuad(const UiItem& item, const Rect& rect, const Rect& points, UiVertex vertex) {
    static constexpr Vec2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    vertex.color.a *= item.opacity;
    for (const Vec2& corner : Corners) {
        vertex.position = MultiplyPoint(item.matrix, Vec3(rect.At(corner), 0));
        vertex.point = points.At(corner);
        vertices.push_back(vertex);
    }
}

} // namespace Host
