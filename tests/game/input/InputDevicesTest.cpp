/*
 * Plays presses, moves and releases into the joystick, swipe and slide systems and checks what
 * their components hold afterwards. Load builds a fresh level with those systems and a small UI.
 * Each input helper queues one event and steps one frame, so a flag that lasts a single frame can
 * be read straight after the call. The last test loads a whole scene instead and checks its label
 * and its figure.
 */
#include "bridge/systems/RawInputSystem.h"
#include "game/GameComponents.h"
#include "game/input/GestureSystems.h"
#include "game/input/JoystickInputSystem.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/ui/Labels.h"
#include "support/TestLevel.h"

using namespace Host;
using namespace KorvanGame;
using namespace KorvanGame::Systems;
using KorvanLib::DataStructures::Vector2i;

namespace {

const Vec2 Middle(270, 480);
// Ten below the centre of the bar, which lies 480 above the middle at 480 + 480 = 960, so a press
// here lands on UI.
const Vec2 OnUi(270, 950);

// Does no work of its own in a frame. It declares a swipe filter of the same type that the swipe
// test reads from the world.
struct SwipeReader final : Ecs::System {
    void Fields(Ecs::FieldVisitor& visit) override { visit(swipes); }

    Filter<SwipeEventComp>* swipes = nullptr;
};

struct InputDevicesTest : TestLevel {
    InputDevicesTest() : TestLevel(RegisterGameComponents) {}

    /// A joystick of radius 50 in the middle of the screen, and a bar of UI along the top.
    bool Load(const std::string& type = "Dynamic", const std::string& diameter = "100") {
        return LoadLevel<Korvan::Systems::RawInputSystem, JoystickInputSystem, SwipeInputSystem, SlideInputSystem,
                         SwipeReader>(
            R"({"name": "Ui", "components": {"Canvas": {}, "EventSystem": {}, "RectTransform": {}, "JoystickMono": {
                "knobContainerContainer": ".", "knobContainer": "Area", "knob": "Knob", "joystickType": ")" +
            type + R"("}},
              "children": [
                {"name": "Bar", "components": {"RectTransform": {"anchoredPosition": [0, 480]}, "Image": {}}},
                {"name": "Area", "components": {"RectTransform": {"sizeDelta": )" +
            diameter + R"(}, "Image": {}},
                 "children": [{"name": "Knob", "components": {"RectTransform": {}}}]}]})");
    }

    void Press(Vec2 at) {
        Input::QueuePress(at);
        Step();
    }

    void Move(Vec2 to) {
        Input::QueueMove(to);
        Step();
    }

    void Release() {
        Input::QueueRelease();
        Step();
    }

    // Area and Knob look the component up on each call, so they follow the level loaded last when
    // a test loads several.
    static RectTransform& Area() { return *First<JoystickInputComp>().joystickMono->knobContainer; }
    static Vec2 Knob() { return First<JoystickInputComp>().joystickMono->knob->anchoredPosition; }
};

} // namespace

TEST_F(InputDevicesTest, AStaticJoystickTakesOnlyPressesOnItselfAndHoldsTheKnobWithinItsRim) {
    ASSERT_TRUE(Load("Static"));
    const JoystickInputComp& joystick = First<JoystickInputComp>();
    // 60 to the side is beyond the radius of 50, so this press must not start the joystick.
    Press(Middle + Vec2(60, 0));
    EXPECT_FALSE(joystick.inputStarted);
    Release();
    Press(Middle);
    EXPECT_TRUE(joystick.inputStarted && joystick.inputStartedThisFrame);

    // Each row holds an offset from the centre, the direction and the angle. The direction is the
    // offset divided by 50 and cut to length 1: 100 to the right gives 1, not 2, and 25 to the
    // left gives -0.5. The angle runs clockwise from straight up, so right is 90 and down right is
    // 135.
    const std::tuple<Vec2, Vec2, float> drags[] = {
        {{100, 0}, {1, 0}, 90}, {{-25, 0}, {-0.5f, 0}, -90}, {{0, 10}, {0, 0.2f}, 0}, {{20, -20}, {0.4f, -0.4f}, 135}};
    for (const auto& [offset, direction, angle] : drags) {
        Move(Middle + offset);
        EXPECT_THAT(joystick.inputDirection, Near(direction));
        EXPECT_THAT(Knob(), Near(direction * 50.0f));
        EXPECT_NEAR(joystick.inputAngle, angle, 0.05f);
        EXPECT_FALSE(joystick.inputStartedThisFrame);
    }
    Release();
    // A static joystick stays on view after the release, unlike the dynamic one in the next test.
    EXPECT_TRUE(joystick.inputEndedThisFrame && !joystick.inputStarted && FindObject("Area"));
    EXPECT_TRUE(Knob() == Vec2(0) && joystick.inputDirection == Vec2(0) && joystick.inputAngle == 0);
    Step();
    EXPECT_FALSE(joystick.inputEndedThisFrame);
}

TEST_F(InputDevicesTest, ADynamicJoystickAppearsUnderThePressAndMayFloat) {
    // The drag below goes 75 to the right with a radius of 50. The floating kind moves its area by
    // the 25 left over, the plain one stays where it was pressed, and the knob ends 50 from the
    // centre in both.
    for (const auto& [type, drift] : {std::pair("Dynamic", 0.0f), std::pair("DynamicAndFloating", 25.0f)}) {
        Load(type);
        Press(OnUi);
        EXPECT_FALSE(FindObject("Area") || First<JoystickInputComp>().inputStarted);
        Release();
        Press({100, 200});
        EXPECT_TRUE(FindObject("Area"));
        Move({175, 200});
        EXPECT_THAT(Area().ScreenToLocal({100 + drift, 200}), Near(Vec2(0), 0.001f));
        EXPECT_THAT(Knob(), Near(Vec2(50, 0), 0.001f));
        Release();
        EXPECT_FALSE(FindObject("Area"));
    }
    // A joystick without width would leave no radius to divide by, so the level is refused with an
    // error.
    EXPECT_FALSE(Load("Static", "0"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("positive width")));
}

TEST_F(InputDevicesTest, APressGivesAtMostOneSwipe) {
    Screen::Current().dpi = 100;
    // At 100 dots per inch, 17 pixels along an axis make a swipe. The drag of (16, 16) is about
    // 22.6 long and still makes none, so length alone does not count. The longer axis gives the
    // direction, and for (20, -20), where both are equal, the vertical one wins.
    const std::tuple<Vec2, Vec2, std::vector<Vector2i>> cases[] = {
        {Middle, {20, 10}, {Vector2i::Right}},
        {Middle, {-17, 0}, {Vector2i::Left}},
        {Middle, {0, 17}, {Vector2i::Up}},
        {Middle, {20, -20}, {Vector2i::Down}},
        {Middle, {16, 16}, {}},
        {OnUi, {0, -200}, {}},
    };
    for (const auto& [start, drag, expected] : cases) {
        Load();
        Press(start);
        Move(start + drag);
        // Goes back past the start by the same distance, which must not add a second swipe while
        // the same press lasts.
        Move(start - drag);
        Release();
        Move(Vec2(0));
        std::vector<Vector2i> swipes;
        auto& events = GameWorld().GetFilter<Filter<SwipeEventComp>>();
        for (int i : events)
            swipes.push_back(events.Get1(i).direction);
        EXPECT_EQ(swipes, expected) << drag.x << ", " << drag.y;
    }
}

TEST_F(InputDevicesTest, ASlideReportsInchesForEachFrameAtAnAssumedDpi) {
    Load();
    const SlideInputComp& slide = First<SlideInputComp>();
    Press(OnUi);
    EXPECT_FALSE(slide.isInputStarted);
    Release();
    Press(Middle);
    EXPECT_TRUE(slide.isInputStartedThisFrame && slide.deltaMovement == Vec2(0));
    // No dpi is set in this test. 64 pixels come out as 0.5 inches, so the assumed value is 64 /
    // 0.5 = 128.
    Move(Middle + Vec2(64, 0));
    EXPECT_TRUE(!slide.isInputStartedThisFrame && slide.deltaMovement == Vec2(0.5f, 0));
    // Release queues its own event and then steps, so the move and the release fall in one frame.
    // The movement of that frame must still count: -32 / 128 = -0.25.
    Input::QueueMove(Middle + Vec2(64, -32));
    Release();
    EXPECT_TRUE(slide.isInputEndedThisFrame && !slide.isInputStarted);
    // With nothing pressed, a move leaves the last delta as it was and only clears the ended flag.
    Move(Middle);
    EXPECT_TRUE(!slide.isInputEndedThisFrame && slide.deltaMovement == Vec2(0, -0.25f));
}

TEST_F(InputDevicesTest, TheInputSceneNamesTheLastSwipeAndTurnsItsFigure) {
    ASSERT_TRUE(engine->LoadScene("scenes/test-input.json"));
    const std::pair<Vec2, std::string> drags[] = {
        {{0, 1}, "Up"}, {{-1, 0}, "Left"}, {{0, -1}, "Down"}, {{1, 0}, "Right"}};
    for (const auto& [way, name] : drags) {
        Press(Middle);
        Move(Middle + way * 50.0f);
        Release();
        EXPECT_EQ(Find("SwipeText").GetComponent<Label>()->text, name);
        // Up on the screen is +z in the world, so a swipe up turns the figure to (0, 0, 1).
        EXPECT_THAT(TransformOf("Player").Forward(), Near(Vec3(way.x, 0, way.y), 0.001f));
    }
}
