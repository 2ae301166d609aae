/*
 * Loads a popup with a panel, a close button and a fading background from JSON, then steps it
 * frame by frame and compares scale, alpha and position with values worked out by hand. One test
 * closes the popup through its button, the other through Remove. Both end by checking that the
 * popup is gone after its closing frames.
 */
#include "lib/ui/AnimatedCanvas.h"

#include "ecs/world/DTime.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "lib/LibComponents.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using Korvan::Ecs::DTime;
using KorvanLib::UI::AnimatedCanvas;
using testing::ElementsAre;

namespace {

struct AnimatedCanvasTest : testing::Test, TestRun {
    // A quarter second a frame turns the 1 s opening into four frames and the 0.5 s closing into
    // two. The value is static, so the destructor puts it back to 0.
    AnimatedCanvasTest() : TestRun(KorvanLib::RegisterLibComponents) { DTime::deltaTime = 0.25f; }
    ~AnimatedCanvasTest() { DTime::deltaTime = 0; }

    /// Opens in four frames and closes in two.
    Ref<AnimatedCanvas> Open(const std::string& type) {
        LoadObjects(R"({"name": "Popup", "components": {"Canvas": {}, "Image": {}, "AnimatedCanvas": {
                "animationType": ")" +
                    type + R"(", "animationInDuration": 1, "animationOutDuration": 0.5,
                "container": "Panel", "closeButtons": ["Panel"], "sortingOrder": 7, "backgroundImageForFading": ".",
                "backgroundImageColor": "#00000000", "backgroundImageFadeColor": "#000000"}},
            "children": [{"name": "Panel",
                          "components": {"RectTransform": {"anchoredPosition": [3, 5]}, "Button": {}}}]})");
        return FindComponent<AnimatedCanvas>();
    }
};

} // namespace

TEST_F(AnimatedCanvasTest, APopupScalesInAndOutWhileItsBackgroundFades) {
    const Ref<AnimatedCanvas> popup = Open("Scale");
    EXPECT_EQ(FindComponent<Canvas>()->sortingOrder, 7);
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 1);
    std::vector<Vec2> scaleAndFade;
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            scaleAndFade.emplace_back(popup->container->GetTransform().LocalScale().x,
                                      popup->backgroundImageForFading->color.a);
        }
    };
    step(5);
    popup->closeButtons[0]->Click();
    EXPECT_FALSE(popup->closeButtons[0]->Enabled());
    // The click has already begun the closing, so this second request must be ignored together
    // with its callback.
    popup->Remove([] { ADD_FAILURE() << "closed twice"; });
    step(1);
    // The scale is the square of the progress while the alpha is linear: at 0.75 they are 0.5625
    // and 0.75. The fifth frame shows that the open state holds.
    EXPECT_THAT(scaleAndFade,
                ElementsAre(Vec2(0.0625f, 0.25f), Vec2(0.25f, 0.5f), Vec2(0.5625f, 0.75f), Vec2(1), Vec2(1), Vec2(0)));
    Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 0);
}

TEST_F(AnimatedCanvasTest, APopupSlidesFromItsEdgeAndBackToIt) {
    Open("Scale");
    const Vec2 size = FindComponent<Canvas>()->Size();
    const Vec2 home(3, 5);
    for (const auto& [type, edge] : {std::pair("SlideFromLeft", Vec2(-size.x, 5)),
                                     {"SlideFromRight", {size.x, 5}},
                                     {"SlideFromBottom", {3, -size.y}},
                                     {"SlideFromTop", {3, size.y}}}) {
        const Ref<AnimatedCanvas> popup = Open(type);
        const Vec2& position = popup->container->anchoredPosition;
        Step(2);
        EXPECT_THAT(position, Near(Lerp(edge, home, 0.25f))) << type;
        Step(3);
        EXPECT_THAT(position, Near(home));
        Vec2 closedAt;
        // The position is copied inside the callback because the popup no longer exists after the
        // two steps.
        popup->Remove([&] { closedAt = position; });
        Step(2);
        EXPECT_THAT(closedAt, Near(edge));
        EXPECT_FALSE(popup);
    }
}
