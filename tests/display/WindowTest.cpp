/*
 * Drives a real window on a virtual display with xdotool and checks what the engine's input and
 * screen make of it. PlayUntil runs whole frames, reading events, stepping and showing, until a
 * condition holds. Input that Act sends before that waits for the first frames.
 */
#include "host/window/Window.h"

#include "display/VirtualDisplay.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/render/DrawList.h"
#include "host/ui/Button.h"
#include "host/window/FrameTimer.h"
#include "support/Near.h"

using namespace Host;

namespace {

// The order of the bases matters: VirtualDisplay sets DISPLAY before the window, a member, is
// opened.
struct WindowTest : testing::Test, VirtualDisplay, TestRun {
    WindowTest() {
        engine->LoadScene("scenes/test-host.json");
        Button& button = *Find("Button").GetComponent<Button>();
        button.AddListener(button, [this] { ++clicks; });
    }

    bool PlayUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            window.ReadEvents();
            engine->Step(frameTime, &frame);
            window.Show(frame);
            // Asked after each step, so that a press lasting a single frame is not missed.
            return condition();
        });
    }

    Window window;
    DrawList frame;
    int clicks = 0;
};

} // namespace

TEST_F(WindowTest, RealClicksAndKeysArriveHoweverQuick) {
    EXPECT_EQ(Screen::Current().Size(), Vec2(540, 960));
    // No frame runs meanwhile, so all of this reaches the window at once.
    Act("mousemove --window %1 270 850 click 3 click --repeat 2 --delay 1 1 windowfocus %1 key space");
    ASSERT_TRUE(PlayUntil([] { return Input::KeyPressed(Key::Space); }));
    // The right click does not count, and the two left clicks 1 ms apart both do.
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(Input::PointerPosition(), Near(Vec2(270, 110), 1));
}

TEST_F(WindowTest, TheScreenFollowsTheWindowWithBarsWhenTooWide) {
    Act("windowsize %1 300 800");
    EXPECT_TRUE(PlayUntil([] { return Screen::Current().Size() == Vec2(300, 800); }));
    // A height of 480 allows a width of 270, so each bar is (1000 - 270) / 2 = 365 wide. The click
    // at x = 500 then lands at 135 in the picture, and y = 425 from the top is 55 from the bottom.
    Act("windowsize %1 1000 480");
    ASSERT_TRUE(PlayUntil([] { return Screen::Current().Size() == Vec2(270, 480); }));

    Act("mousemove --window %1 100 425 click 1 mousemove --window %1 500 425 click 1");
    ASSERT_TRUE(PlayUntil([] { return Input::PointerPressed(); }));
    EXPECT_THAT(Input::PointerPosition(), Near(Vec2(135, 55), 1)) << "a click on a bar is no press";
    EXPECT_TRUE(PlayUntil([&] { return clicks == 1; }));
}

TEST_F(WindowTest, FramesThatNoDisplayPacesAreHeldToItsRate) {
    // The virtual display neither paces the swaps nor, to SDL, has a rate.
    const float rate = window.FramesPerSecond();
    EXPECT_EQ(rate, 60);
    // At 60 frames a second a frame lasts 16.67 ms, and seven eighths of that is 14.58 ms.
    FrameTimer timer(rate);
    for (int drawn = 0; drawn < 10; ++drawn) {
        window.ReadEvents();
        engine->Step(frameTime, &frame);
        window.Show(frame);
        // Also when no sleep was needed, the frame lacks at most an eighth of its time.
        EXPECT_GE(timer.Next(), 0.875f / rate);
    }
}
