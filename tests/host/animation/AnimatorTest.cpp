/*
 * Checks that an Animator samples keyed tracks into transforms and component fields, moves between
 * named states, keeps its parameters and refuses faulty controllers. The fixture wraps controller
 * JSON from the test in a small object tree, steps the engine and reads the tree back. A frame
 * lasts 1/16 of a second, which a float holds exactly, so a wait of 0.25 is four whole frames and
 * many results can be compared with EXPECT_EQ.
 */
#include "host/animation/Animator.h"

#include "host/content/Content.h"
#include "host/content/Instantiate.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Power starts at 7, the authored value that shows whenever the playing state has no power track.
// The int field is here to be refused, since a track cannot drive it.
struct Lamp final : Component {
    float power = 7;
    Vec2 size;
    Color color;
    int bulbs = 1;

    void Fields(FieldVisitor& visit) override {
        visit("power", power);
        visit("size", size);
        visit("color", color);
        visit("bulbs", bulbs);
    }
};

struct AnimatorTest : testing::Test, TestRun {
    AnimatorTest() : TestRun([](ComponentTypes& types) { types.Add<Lamp>(); }) { frameTime = 0.0625f; }

    // Both strings are pasted into the JSON as they stand: `controller` supplies the members of
    // the controller object, while `fields` goes in front of it and so has to end in a comma. Two
    // objects are called Tip, so a track must write Arm/Tip for the lower one, and a bare Tip is
    // ambiguous.
    bool Load(const std::string& controller, const std::string& fields = "") {
        return LoadObjects(R"({"name": "Toy", "components": {"Animator": {)" + fields + R"("controller": {)" +
                           controller + R"(}}}, "children": [
            {"name": "Arm", "position": [0, 5, 0], "components": {"Lamp": {}}, "children": [{"name": "Tip"}]},
            {"name": "Tip"}]})");
    }

    static Animator& Toy() { return *Find("Toy").GetComponent<Animator>(); }
    static Transform& Arm() { return Find("Arm").GetTransform(); }
    static Lamp& TheLamp() { return *Find("Arm").GetComponent<Lamp>(); }
};

// Slide gives no length, so it lasts to its last key at 2 seconds and moves x by 4 a second.
// Neither state drives what the other drives, which shows what becomes of a value that the next
// state leaves out.
constexpr auto SlideOrGlow = R"("default": "Slide", "states": {
    "Glow": {"length": 1, "next": "Slide", "fade": 0.25, "tracks": {"Arm:Lamp.power": 9}},
    "Slide": {"easing": "Linear", "tracks": {"Arm:position": {"0": [0, 0, 0], "2": [8, 0, 0]}}}})";

} // namespace

TEST(Curve, ASmoothCurveGlidesThroughItsKeysAndNeverOvershoots) {
    // The key at 1 lies between rises of 9 and 1. Its expected slope of 1.8 is their harmonic
    // mean, 2 * 9 * 1 / (9 + 1); the plain mean of 5 would carry the curve above 10 before it
    // reaches the next key.
    const Curve curve({{0, Vec4(0)}, {1, Vec4(9)}, {2, Vec4(10)}, {3, Vec4(0)}}, Curve::Easing::Smooth, false);
    const auto speedAt = [&](float time) { return (curve.At(time + 0.001f).x - curve.At(time - 0.001f).x) / 0.002f; };
    EXPECT_EQ(curve.At(1).x, 9);
    EXPECT_NEAR(speedAt(0), 0, 0.05f);
    EXPECT_NEAR(speedAt(1), 1.8f, 0.05f);
    for (float time = -1; time < 4; time += 0.01f)
        ASSERT_TRUE(curve.At(time).x >= 0 && curve.At(time).x <= 10) << time;
}

TEST_F(AnimatorTest, TracksDriveTransformsAndFields) {
    Load(R"("states": {"All": {"easing": "Linear", "tracks": {
        "scale": {"0": 1, "1": [5, 1, 1]},
        "Arm/Tip:rotation": {"0": [0, 0, 0], "1": [0, 0, 360]},
        "Arm:Lamp.power": {"0.5": 3, "1": 4},
        "Arm:Lamp.size": {"0": [0, 0], "1": [4, 8]},
        "Arm:Lamp.color": {"0": "#ff000000", "1": "#ff00ffff"}}}})");
    // A quarter of the way, scale x is 1 + 0.25 * 4 = 2. The rotation has to be blended as angles:
    // 0 and 360 degrees are the same orientation, so blending orientations would not turn at all.
    // Power has its first key at 0.5 and shows that key's value before it.
    Wait(0.25f);
    EXPECT_THAT(Toy().GetTransform().LocalScale(), Near(Vec3(2, 1, 1)));
    EXPECT_THAT(Arm().Child(0).LocalRotation(), Near(Euler({0, 0, 90})));
    EXPECT_EQ(TheLamp().power, 3);
    EXPECT_EQ(TheLamp().size, Vec2(1, 2));
    EXPECT_EQ(TheLamp().color, (Color{1, 0, 0.25f, 0.25f}));

    // Tracks whose target is gone must drop out without stopping the scale track, which reaches 1
    // + 0.5 * 4 = 3.
    Destroy(Find("Arm"));
    Wait(0.25f);
    EXPECT_THAT(Toy().GetTransform().LocalScale(), Near(Vec3(3, 1, 1)));
}

TEST_F(AnimatorTest, ALoopReturnsToItsFirstKeyAtItsOwnSpeedAndOffset) {
    Load(R"("states": {"Bob": {"length": 4, "loop": true, "easing": "Linear", "tracks": {
        "Arm:Lamp.power": {"0": 0, "2": 8}}}})",
         R"("speed": 2, "startOffset": 0.5, )");
    // The offset is a share of the length, so play begins at 2 seconds, and 0.25 seconds at speed
    // 2 add 0.5. After the last key the value heads back to the first one at 4 seconds: 8 - 0.5 *
    // 4 = 6.
    Wait(0.25f);
    EXPECT_EQ(TheLamp().power, 6);
    // The clock now stands at 5 seconds, which wraps to 1 and gives 4. The normalized time does
    // not wrap: 5 / 4 = 1.25.
    Wait(1.25f);
    EXPECT_EQ(TheLamp().power, 4);
    EXPECT_EQ(Toy().CurrentState().normalizedTime, 1.25f);
}

TEST_F(AnimatorTest, AStateFadesInAndHandsOverToItsNextWhichHoldsItsEnd) {
    Load(SlideOrGlow);
    Wait(1);
    Toy().Play(StringToHash("Glow"));
    EXPECT_TRUE(Toy().CurrentState().IsName("Glow"));
    // Half of the fade has passed, so power is midway between 7 and 9. Slide is blended out from x
    // = 4, where it stood when Glow began; had it moved on to 4.5, x would be 2.25 here.
    Wait(0.125f);
    EXPECT_EQ(TheLamp().power, 8);
    EXPECT_THAT(Arm().LocalPosition(), Near(Vec3(2, 2.5f, 0))) << "half way back to its authored place";
    // Glow ended 1 second after Play, so Slide has run for 0.5 seconds and x is 2.
    Wait(1.375f);
    EXPECT_TRUE(Toy().CurrentState().IsName("Slide"));
    EXPECT_EQ(TheLamp().power, 7);
    EXPECT_THAT(Arm().LocalPosition(), Near(Vec3(2, 0, 0)));
    Wait(3);
    EXPECT_THAT(Arm().LocalPosition(), Near(Vec3(8, 0, 0)));
    // The last argument is a share of the length: half of 2 seconds puts x at 4, and one frame
    // adds 4 / 16.
    Toy().Play("Slide", 0, 0.5f);
    Step();
    EXPECT_THAT(Arm().LocalPosition(), Near(Vec3(4.25f, 0, 0)));
}

TEST_F(AnimatorTest, ACopyTakesAStateBeforeItWakesAndShowsItWithoutAFade) {
    Load(SlideOrGlow);
    std::unique_ptr<SceneObject> asleep = Clone(Find("Toy"));
    asleep->GetComponent<Animator>()->Play("Glow");
    SceneObject& copy = Scene::Current().Add(std::move(asleep));
    // One frame of Glow's fade would give only 7.5, so a full 9 shows that the fade was skipped.
    Step();
    EXPECT_EQ(copy.GetComponentInChildren<Lamp>()->power, 9);
    EXPECT_EQ(TheLamp().power, 7);
}

TEST_F(AnimatorTest, SwitchedOffItLeavesThePoseAloneAndLaterGoesOn) {
    Load(SlideOrGlow);
    Wait(0.5f);
    Toy().SetEnabled(false);
    Arm().SetLocalPosition(Vec3(1));
    // Time spent switched off must not count. The half seconds before and after add up to 1
    // second, hence x = 4, where a running clock would have reached the end at 8.
    Wait(1);
    EXPECT_EQ(Arm().LocalPosition(), Vec3(1));
    Toy().SetEnabled(true);
    Wait(0.5f);
    EXPECT_THAT(Arm().LocalPosition(), Near(Vec3(4, 0, 0)));
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndWrongCallsChangeNothing) {
    Load(R"("parameters": {"Count": "Int", "Go": "Trigger"}, "states": {"New State": {}})");
    const int count = StringToHash("Count"), go = StringToHash("Go");
    EXPECT_FALSE(Toy().GetBool(go));
    Toy().SetTrigger(go);
    // A float would round this number up to 2147483648, so the read at the end also shows that
    // integers are not kept as floats.
    Toy().SetInteger(count, 2147483647);
    EXPECT_TRUE(Toy().GetBool(go));
    Toy().ResetTrigger(go);
    EXPECT_FALSE(Toy().GetBool(go));

    Toy().SetFloat(count, 1);
    Toy().SetBool(StringToHash("Other"), true);
    Toy().Play("NewState");
    Toy().Play("New State", 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("another type"), HasSubstr("no parameter"),
                            HasSubstr(R"("Toy": layer 0 has no state "NewState")"), HasSubstr("layer 1")));
    EXPECT_EQ(Toy().GetInteger(count), 2147483647);
    EXPECT_TRUE(Toy().CurrentState().IsName("New State"));
}

TEST_F(AnimatorTest, AFaultyControllerFailsTheLoad) {
    const auto state = [](const std::string& fields) { return R"("states": {"A": {)" + fields + "}}"; };
    const auto track = [&](const std::string& text) { return state(R"("length": 1, "tracks": {)" + text + "}"); };
    // A bare value stands for a single key. "Arm:size" fails although the lamp has a size, because
    // a component's field needs the component's name before it, and "Lamp.power" without an object
    // looks on Toy itself. "0.5" and "0.50" are different JSON names for one time, so keys must
    // strictly increase.
    const std::pair<std::string, std::string> cases[] = {
        {"", "needs a state"},
        {R"("default": "B", )" + state(""), R"(default: no state is named "B")"},
        {R"("ikPass": true, )" + state(""), "needs a bone named Spine"},
        {state(R"("next": "B")"), R"(next: no state is named "B")"},
        {state(R"("fade": -1)"), "must not be negative"},
        {track(R"("Leg:scale": 1)"), R"(Animator: track "Leg:scale": no such object below "Toy")"},
        {track(R"("Tip:scale": 1)"), R"(several objects are named "Tip")"},
        {track(R"("Arm:size": 1)"), "has no such"},
        {track(R"("Lamp.power": 1)"), "has no such"},
        {track(R"("Arm:Lamp.bulbs": 1)"), "has no such"},
        {track(R"("Arm:Lamp.power": [1, 2, 3])"), "have 3 numbers, not 1"},
        {track(R"("scale": {"0": [1, 2], "1": [1, 2, 3]})"), "the other keys"},
        {track(R"("scale": [1, 2, 3, 4, 5])"), "expected a number"},
        {track(R"("scale": {})"), "needs a key"},
        {track(R"("scale": {"soon": 1})"), "named by its time"},
        {track(R"("scale": {"0.5": 1, "0.50": 2})"), "in the order"},
        {track(R"("scale": {"2": 1})"), "past the state's length"},
    };
    for (const auto& [controller, message] : cases) {
        EXPECT_FALSE(Load(controller)) << controller;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}
