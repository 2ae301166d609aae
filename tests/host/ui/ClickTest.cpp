/*
 * Plays pointer presses, moves and releases on a small UI and checks which buttons report a click.
 * Each of the two buttons adds its name to `heard`, and a Witness may add a dot per update to the
 * same string, so the string shows both what was clicked and in which order. Drag queues the
 * input, runs two frames and returns the string, leaving it empty for the next gesture.
 */
#include "host/input/Input.h"
#include "host/scene/Behaviour.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/UiList.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The buttons sit 100 left and right of the centre (270, 480) of the 540 by 960 screen.
constexpr Vec2 OnLeft{170, 480};
constexpr Vec2 OnRight{370, 480};
constexpr Vec2 OnNothing{270, 100};

struct Witness final : Behaviour {
    // Must be set before the first Update, which writes through it.
    std::string* heard = nullptr;

    void Update() override { *heard += '.'; }
};

/// The right button is hit through its child, and lies under a decoration.
struct ClickTest : testing::Test, TestRun {
    ClickTest() {
        LoadObjects(R"({"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Cover", "components": {"Canvas": {"enabled": false}, "Image": {"color": "#00000000"}}},
            {"name": "Ui", "components": {"Canvas": {"sortingOrder": 1}}, "children": [
                {"name": "L", "components": {"RectTransform": {"anchoredPosition": [-100, 0]},
                                             "Image": {}, "Button": {}}},
                {"name": "R", "components": {"RectTransform": {"anchoredPosition": [100, 0]}, "Button": {}},
                 "children": [{"name": "Face", "components": {"Image": {}}}]},
                {"name": "Decoration", "components": {"Image": {"blocksPointer": false}, "Label": {}}}]})");
        for (const char* name : {"L", "R"})
            ButtonOf(name).AddListener(ButtonOf(name), [this, name] { heard += name; });
    }

    static Button& ButtonOf(std::string_view name) { return *Find(name).GetComponent<Button>(); }

    std::string Drag(Vec2 from, Vec2 to) {
        Input::QueuePress(from);
        Input::QueueMove(to);
        Input::QueueRelease();
        // Press and release are handled in separate frames, so a single step would leave the click
        // unfinished.
        Step(2);
        return std::exchange(heard, {});
    }
    std::string Click(Vec2 point) { return Drag(point, point); }

    std::string heard;
};

} // namespace

TEST_F(ClickTest, AClickIsAPressAndAReleaseOnOneButton) {
    EXPECT_EQ(Click(OnLeft), "L");
    EXPECT_EQ(Click(OnRight), "R");
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi());
    EXPECT_EQ(Drag(OnLeft, OnRight), "");
    EXPECT_EQ(Drag(OnNothing, OnLeft), "");
    EXPECT_EQ(Drag(OnLeft, OnNothing), "");
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi());
}

TEST_F(ClickTest, AClickArrivesBeforeTheUpdateOfTheFrameOfItsRelease) {
    CreateObject("Witness").AddComponent<Witness>().heard = &heard;
    EXPECT_EQ(Click(OnLeft), ".L.");
}

TEST_F(ClickTest, OnlyTheTopmostImageTakesTheClick) {
    Canvas& cover = *Find("Cover").GetComponent<Canvas>();
    cover.SetEnabled(true);
    EXPECT_EQ(Click(OnLeft), "L");
    // The cover now lies above the canvas of order 1. Its image is fully transparent but still
    // takes the pointer.
    cover.sortingOrder = 2;
    EXPECT_EQ(Click(OnLeft), "");
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi());
}

TEST_F(ClickTest, NothingIsClickedWhileItIsOffOrOnceItIsGone) {
    ButtonOf("L").SetEnabled(false);
    EXPECT_EQ(Click(OnLeft), "");

    Input::QueuePress(OnRight);
    Step();
    // The button goes between press and release, so the release finds nothing to click.
    DestroyImmediate(Find("R"));
    Input::QueueRelease();
    Step();
    EXPECT_EQ(heard, "");

    ButtonOf("L").SetEnabled(true);
    Find("Events").SetActive(false);
    EXPECT_FALSE(EventSystem::Current());
    EXPECT_EQ(Click(OnLeft), "");
}

TEST_F(ClickTest, ListenersMayComeGoAndFailDuringAClick) {
    Button& button = ButtonOf("L");
    Component& once = CreateObject("Once").GetTransform();
    Component& faulty = CreateObject("Faulty").GetTransform();
    button.AddListener(faulty, [] { throw std::runtime_error("broken"); });
    button.AddListener(once, [&] {
        // This drops the running listener and the later one that adds 2, while the one added next
        // has to wait for the following click. Hence L1 now and L+ afterwards.
        button.RemoveListeners(once);
        button.AddListener(button, [&] { heard += "+"; });
        heard += "1";
    });
    button.AddListener(once, [&] { heard += "2"; });
    EXPECT_EQ(Click(OnLeft), "L1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    DestroyImmediate(Find("Faulty"));
    EXPECT_EQ(Click(OnLeft), "L+");
}

TEST_F(ClickTest, AHeldButtonLooksSmallerButKeepsItsReach) {
    const auto drawnScale = [] {
        UiList list;
        list.Gather();
        return list.overlay[0].matrix[0][0];
    };
    // Drawn at 0.9, a half width of 50 is only 45, short of the 49 pressed here, yet the release
    // at that point must still count as a click.
    Input::QueuePress(OnLeft + Vec2(49, 0));
    Wait(0.2f);
    EXPECT_FLOAT_EQ(drawnScale(), 0.9f);
    Input::QueueRelease();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(drawnScale(), 1);
    EXPECT_EQ(heard, "L");
}
