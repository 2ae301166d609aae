#include "bridge/systems/RawInputSystem.h"
#include "host/input/Input.h"
#include "support/TestLevel.h"

using namespace Host;
using namespace Korvan::Ecs;
using Korvan::Components::RawInputComp;
using Korvan::Systems::RawInputSystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

struct Diarist final : System {
    void Fields(Korvan::Ecs::FieldVisitor& visit) override { visit(diary); }
    void Awake() override { diary->push_back("awake"); }
    void Start() override { diary->push_back("start"); }
    void FixedUpdate() override { diary->push_back("fixed " + std::to_string(DTime::fixedDeltaTime)); }
    void Update() override { diary->push_back("update " + std::to_string(DTime::deltaTime)); }
    void LateUpdate() override { diary->push_back("late"); }
    void OnDestroy() override { diary->push_back("destroy"); }

    Diary* diary = nullptr;
};

using ControllerTest = TestLevel;

} // namespace

TEST_F(ControllerTest, HandsEveryMomentOfTheHostToTheSystems) {
    Diary diary;
    Plan().addSystems = [](ImprovisedController& controller) {
        controller.Manager().AddSystem<Diarist>(0);
        controller.record = false;
    };
    Plan().onInject = [&](ImprovisedController& controller) { controller.Manager().Inject(&diary); };
    LoadPlanned();
    engine->Step(0.05f);
    engine->Step(0.005f);
    LoadObjects("");
    EXPECT_THAT(diary, ElementsAre("awake", "start", "fixed 0.020000", "fixed 0.020000", "update 0.050000", "late",
                                   "update 0.005000", "late", "destroy"));
}

TEST_F(ControllerTest, TheClockLastsFromSceneToSceneButNotFromRunToRun) {
    LoadLevel<RawInputSystem>();
    engine->Step(0.05f);
    LoadObjects("");
    EXPECT_EQ(std::pair(DTime::deltaTime, DTime::fixedDeltaTime), std::pair(0.05f, 0.02f));
    Restart();
    EXPECT_EQ(std::pair(DTime::deltaTime, DTime::fixedDeltaTime), std::pair(0.0f, 0.0f));
}

TEST_F(ControllerTest, SystemsThatWereNeverFilledNeverRun) {
    Diary diary;
    Plan().onInject = [&](ImprovisedController& controller) {
        controller.Manager().Inject(&diary);
        controller.Manager().Inject(&diary);
    };
    LoadLevel<Diarist>();
    Step(2);
    LoadObjects("");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already injected")));
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(ControllerTest, PlayingWithoutAReplaySystemIsAnError) {
    Plan().onInject = [](ImprovisedController& controller) { controller.record = false; };
    LoadPlanned();
    Step(3); // it fails in Update and in LateUpdate, in every frame, and is told once
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("needs a replay system")));
}

TEST_F(ControllerTest, RawInputFollowsAPressAndAimsThroughTheCamera) {
    LoadLevel<RawInputSystem>(R"({"name": "Eye", "position": [1, 2, -10], "components": {"Camera": {}}})");
    const RawInputComp& input = First<RawInputComp>();
    const auto next = [&] {
        Step();
        return std::array{input.isFingerDown, input.isFingerDownThisFrame, input.isFingerUpThisFrame};
    };
    Input::QueuePress({270, 480});
    EXPECT_THAT(next(), ElementsAre(true, true, false));
    EXPECT_TRUE(input.IsFingerDownThisFrameNoUI());
    EXPECT_THAT(input.InputRayAtZ(0), Near(Vec3(1, 2, 0)));
    Input::QueueMove({400, 900});
    EXPECT_THAT(next(), ElementsAre(true, false, false));
    const Vec3 aim = input.InputRayAtZ(0);
    EXPECT_TRUE(aim.x > 1 && aim.y > 2);
    EXPECT_THAT(input.InputRayAtX(aim.x), Near(aim, 0.001f));
    EXPECT_THAT(input.InputRayAtY(aim.y), Near(aim, 0.001f));
    Input::QueueRelease();
    EXPECT_THAT(next(), ElementsAre(false, false, true));
    EXPECT_THAT(next(), ElementsAre(false, false, false));
}

TEST_F(ControllerTest, RawInputIsOnUiOnlyWithAnEventSystem) {
    LoadLevel<RawInputSystem>(R"({"name": "Events", "components": {"EventSystem": {}}},
                                 {"name": "Panel", "components": {"Canvas": {}, "Image": {}}})");
    const RawInputComp& input = First<RawInputComp>();
    Input::QueuePress({10, 10});
    Step();
    EXPECT_TRUE(input.isOnUI && input.isFingerDown);
    EXPECT_FALSE(input.IsFingerDownNoUI() || input.IsFingerDownThisFrameNoUI());
    Find("Events").SetActive(false);
    Step();
    EXPECT_TRUE(input.IsFingerDownNoUI());
}
