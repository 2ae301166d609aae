/*
 * Loads canvases and labels and checks where the layout puts them, what the UiList gathers and
 * which values are refused on loading. Positions follow the screen as it is when asked, so a test
 * can change Screen::Current and read new places from the same objects. RectOf and CenterOf look
 * an object up by name, and CenterOf throws for one that has no place on a canvas.
 */
#include "host/ui/Layout.h"

#include "host/input/Screen.h"
#include "host/ui/Labels.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiList.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct LayoutTest : testing::Test, TestRun {
    static RectTransform& RectOf(std::string_view name) { return *Find(name).GetComponent<RectTransform>(); }
    static Vec2 CenterOf(std::string_view name) { return Layout::ScreenCenter(Find(name)).value(); }
};

} // namespace

TEST_F(LayoutTest, TheScalerSizesTheCanvasForTheScreen) {
    Screen::Current() = {800, 100};
    // The screen is 4 times the reference in width and equal to it in height. Halfway between is
    // the geometric mean, 2, not 2.5, and the canvas is the screen divided by that scale: 800 / 2
    // by 100 / 2.
    const std::pair<std::string, Vec2> cases[] = {
        {R"("matchWidthOrHeight": 0)", {200, 25}},
        {R"("matchWidthOrHeight": 0.5)", {400, 50}},
        {R"("matchWidthOrHeight": 1)", {800, 100}},
        {R"("enabled": false)", {800, 100}},
    };
    for (const auto& [fields, size] : cases) {
        LoadObjects(R"({"name": "Ui", "components": {"Canvas": {},
                        "CanvasScaler": {"referenceResolution": [200, 100], )" +
                    fields + "}}}");
        EXPECT_THAT(RectOf("Ui").SizeDelta(), Near(size, 0.01f)) << fields;
    }
}

TEST_F(LayoutTest, AnchorsPivotsAndTransformsPlaceAnObjectOnAnyScreen) {
    LoadObjects(R"({"name": "World"}, {"name": "Ui", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"name": "Bar", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0, 1],
                                                         "anchoredPosition": [20, -10], "sizeDelta": [-40, 60]}},
         "children": [{"name": "Filler", "children": [
             {"name": "Knob", "components": {"RectTransform": {
                 "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-30, 0], "sizeDelta": [40, 10]}}}]}]}]})");
    EXPECT_FALSE(Layout::ScreenCenter(Find("World")));
    // The bar's right edge is at 20 + 500 = 520 and its middle at 950 - 30 = 920. The filler is
    // given no RectTransform and fills the bar, so the knob lies 30 left of that edge.
    EXPECT_THAT(CenterOf("Knob"), Near(Vec2(490, 920), 0.01f));

    Screen::Current() = {1080, 2520};
    RectTransform& knob = RectOf("Knob");
    EXPECT_THAT(RectOf("Bar").Size(), Near(Vec2(500, 60)));
    // The scale is now 2 on a canvas of 540 by 1260: 490 * 2 and (1260 - 10 - 30) * 2.
    EXPECT_THAT(CenterOf("Knob"), Near(Vec2(980, 2440), 0.01f));
    EXPECT_THAT(knob.LocalPosition(), Near(Vec2(220, 0)));

    knob.SetLocalPosition({0, 5});
    EXPECT_THAT(knob.anchoredPosition, Near(Vec2(-250, 5)));

    knob.GetTransform().SetLocalRotation(Euler({0, 0, 90}));
    knob.GetTransform().SetLocalScale(Vec3(2));
    const Vec2 above(540, 2450 + 60);
    // 60 pixels up are 15 units after the canvas scale of 2 and the knob's own 2, and the quarter
    // turn makes up its x axis. That is within its half width of 20, while 15 sideways exceeds its
    // half height of 5.
    EXPECT_THAT(knob.ScreenToLocal(above), Near(Vec2(15, 0), 0.01f));
    EXPECT_TRUE(knob.ContainsScreenPoint(above));
    EXPECT_FALSE(knob.ContainsScreenPoint({540 + 60, 2450}));

    // A scale of zero cannot be undone, so the point falls back to zero and no hit is reported.
    knob.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(knob.ContainsScreenPoint({540, 2450}));
    EXPECT_EQ(knob.ScreenToLocal(above), Vec2(0));
}

TEST_F(LayoutTest, TheListHoldsWhatIsShownFromTheLowestUp) {
    LoadObjects(R"(
        {"name": "Top", "components": {"Canvas": {"sortingOrder": 2}, "Label": {"text": "top"}}},
        {"name": "Low", "components": {"Canvas": {}, "OpacityGroup": {"opacity": 0.5}, "Label": {"text": "low"}},
         "children": [
            {"name": "Inner", "components": {"Canvas": {"sortingOrder": 9}, "OpacityGroup": {"opacity": 0.5},
                                             "RichLabel": {"text": "inner"}}},
            {"name": "Inactive", "active": false, "components": {"Label": {}}},
            {"name": "Disabled", "components": {"Label": {"enabled": false}}},
            {"name": "Faded", "components": {"OpacityGroup": {"opacity": 0}, "Label": {}}}]},
        {"name": "Later", "components": {"Canvas": {}, "Label": {"text": "later"}}},
        {"name": "Sign", "position": [1, 2, 3], "components": {"RichLabel3D": {"text": "sign"}}})");
    UiList list;
    list.Gather();
    // A second call must replace the items, not add to them.
    list.Gather();
    std::vector<std::pair<std::string_view, float>> shown;
    for (const UiItem& item : list.overlay)
        shown.emplace_back(std::get<UiText>(item.content).text, item.opacity);
    using testing::Pair;
    // The nested canvas stays with its parent despite its order of 9, and its opacity is 0.5 *
    // 0.5. Canvases of equal order keep file order.
    EXPECT_THAT(shown, ElementsAre(Pair("low", 0.5f), Pair("inner", 0.25f), Pair("later", 1), Pair("top", 1)));
    ASSERT_EQ(list.world.size(), 1u);
    EXPECT_THAT(MultiplyPoint(list.world[0].matrix, {}), Near(Vec3(1, 2, 3)));
}

TEST_F(LayoutTest, ValuesThatCannotBeDrawnAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("CanvasScaler": {"referenceResolution": 0})", "referenceResolution"},
        {R"("Label": {"fontSize": 0})", "fontSize"},
        {R"("RichLabel": {"fontSize": 0})", "fontSize"},
        {R"("Image": {"softness": -1})", "softness"},
        {R"("Image": {"sprite": {"shapes": [{"radius": 3}]}})", "needs points"},
    };
    for (const auto& [component, message] : cases) {
        EXPECT_FALSE(LoadObjects(R"({"name": "Bad", "components": {)" + component + "}}"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}
