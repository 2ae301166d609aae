/*
 * Checks how text is laid out in a fixed rectangle of 200 by 100, how a sprite's shapes combine
 * into one signed distance, and how the UI mesh fills its atlas. Place does the layout with the
 * default font, and Shown reduces its result to the characters that stay visible.
 */
#include "host/render/ui/UiMesh.h"

#include "support/Near.h"

using namespace Host;

namespace {

std::vector<PlacedCharacter> Place(std::string_view text, TextStyle style = {}) {
    std::vector<PlacedCharacter> placed;
    LayOutText({text, style}, {{0, 0}, {200, 100}}, Font(Font::DefaultPath()), placed);
    return placed;
}

std::u32string Shown(std::string_view text, bool rich) {
    std::u32string shown;
    for (const PlacedCharacter& placed : Place(text, {.rich = rich}))
        shown += placed.character;
    return shown;
}

} // namespace

TEST(TextLayoutTest, OnlyWellFormedTagsInRichTextAreHidden) {
    EXPECT_EQ(Shown("a<color=#ff0000>b</color>", true), U"ab");
    EXPECT_EQ(Shown("<color=#ff0000>", false), U"<color=#ff0000>");
    EXPECT_EQ(Shown("<color=#ff00zz><color=#ff0000", true), U"<color=#ff00zz><color=#ff0000");
    // A stray byte, a lead byte without its follower and a sequence cut off at the end each become
    // one replacement character, and the x after the broken lead byte is kept.
    EXPECT_EQ(Shown("é€\x80\xC3x\xE2\x82", false), U"é€\uFFFD\uFFFDx\uFFFD");

    const auto placed = Place("<color=#ff0000>a</color>b", {.rich = true});
    EXPECT_EQ(placed[0].color, Colors::Red);
    EXPECT_EQ(placed[1].color, Colors::White);
}

TEST(TextLayoutTest, EachLineIsAlignedAndTheBlockIsCentred) {
    const Font font(Font::DefaultPath());
    const float width = font.Advance('H', 0) * 24;
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, 0}, {TextAlignment::Center, 100 - width / 2}, {TextAlignment::Right, 200 - width}};
    for (const auto& [alignment, x] : cases) {
        const auto placed = Place("Wide\nH", {.alignment = alignment});
        EXPECT_NEAR(placed.back().origin.x, x, 0.001f);
        EXPECT_LT(placed.back().origin.y, placed.front().origin.y);
        // The gap above the first line's capitals equals the gap below the last baseline.
        EXPECT_NEAR(100 - placed.front().origin.y - font.CapitalHeight() * 24, placed.back().origin.y, 0.001f);
    }
    EXPECT_THROW(Font("no-such.ttf"), std::runtime_error);
}

TEST(SpriteTest, ShapesAddUpAndCutOut) {
    const Sprite sprite{{
        {.points = {{-40, -40}, {0, -40}, {0, 0}, {-40, 0}}, .radius = 2, .filled = true},
        {.points = {{-20, -20}}, .radius = 5, .cut = true},
        {.points = {{0, 0}}, .radius = 3, .arcRadius = 40, .arcAngles = {-10, 90}},
    }};
    // Negative is inside. (-35, -20) is 5 from the left edge plus the radius of 2, so -7; (-10,
    // 40) is 10 from the arc's end at (0, 40) less the radius of 3, so 7.
    const std::pair<Vec2, float> cases[] = {
        {{-35, -20}, -7}, {{-20, -20}, 5}, {{-50, -20}, 8}, {{40, 0}, -3}, {{-10, 40}, 7}};
    for (const auto& [point, distance] : cases)
        EXPECT_NEAR(sprite.Distance(point), distance, 0.001f) << point.x << ", " << point.y;
}

TEST(UiMeshTest, FieldsAreMadeOnceAndAFullAtlasStartsOver) {
    UiMesh mesh;
    UiList list;
    list.overlay = {{UiText{"a a", {}}, {}, {}}, {}};
    for (int frame = 0; frame < 100; ++frame) {
        // A new sprite in each round needs a new field. The space has no quad, so two letters and
        // the icon make 3 quads of 6 vertices.
        list.overlay[1].content = UiIcon{Colors::White, std::make_shared<Sprite>()};
        mesh.Build(list);
        ASSERT_EQ(mesh.vertices.size(), 3u * 6) << frame;
        mesh.atlas.uploads.clear();
        mesh.Build(list);
        ASSERT_TRUE(mesh.atlas.uploads.empty());
    }
}
