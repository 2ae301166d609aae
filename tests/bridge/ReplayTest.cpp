#include "bridge/components/RigidbodyComp.h"
#include "bridge/replay/ReplaySystem.h"
#include "bridge/systems/RawInputSystem.h"
#include "host/core/Random.h"
#include "host/input/Input.h"
#include "host/services/Pause.h"
#include "support/TestLevel.h"

using namespace Bridge;
using namespace Host;
using Korvan::Components::RawInputComp;
using Korvan::Ecs::Filter;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// Pushes a body by the pointer and by chance.
struct Pusher final : Korvan::Ecs::System {
    void Fields(Korvan::Ecs::FieldVisitor& visit) override { visit(input, bodies); }

    void FixedUpdate() override {
        if (input->Get1(0).isFingerDown)
            Body().AddForce(input->Get1(0).mouseScreenPos * Random::Shared().Value());
    }

    void LateUpdate() override { trail.emplace_back(Body().Position(), Korvan::Ecs::DTime::deltaTime); }

    RigidBody& Body() const { return *bodies->Get1(0).sceneRigidbody; }

    Filter<RawInputComp>* input = nullptr;
    Filter<RigidbodyComp>* bodies = nullptr;
    std::vector<Vec4> trail;
};

struct ReplayTest : TestLevel {
    /// `source` is what the replay system is constructed from.
    void Load(auto source, bool playing) {
        Plan().addSystems = [&](ImprovisedController& controller) {
            auto& manager = controller.Manager();
            manager.AddSystem<LevelLoadingSystem>(0);
            manager.AddSystem<Korvan::Systems::RawInputSystem>(0);
            controller.replaySystem = &manager.AddSystem(std::make_unique<ReplaySystem>(source), 0);
            pusher = &manager.AddSystem<Pusher>(0);
        };
        Plan().onInject = [&](ImprovisedController& controller) { controller.record = !playing; };
        LoadPlanned(
            R"({"name": "Ball", "components": {"RigidBody": {}, "SphereCollider": {}, "SceneObjectEntity": {}, "RigidBodySerialized": {}}})");
    }

    Pusher* pusher = nullptr;
};

} // namespace

TEST_F(ReplayTest, PlaybackRepeatsTheRecordedStepsWhateverTheLiveClockAndPointer) {
    Load(true, false);
    Input::QueuePress({30, 40});
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 20)
            Input::QueueRelease();
        engine->Step(0.004f + 0.013f * (frame % 5));
    }
    const std::vector<Vec4> recorded = pusher->trail;
    EXPECT_GT(recorded.back().x, 1);

    Load(Controller().replaySystem->GetReplay(), true);
    Input::QueuePress({500, 0});
    Step(29);
    EXPECT_FALSE(Pause::Requested());
    Step(10);
    EXPECT_EQ(pusher->trail, recorded);
    EXPECT_TRUE(Pause::Requested());
    EXPECT_THAT(infos, Contains("Save Replay, frame count30"));
    EXPECT_THAT(infos, Contains("Playing Replay, frame count30"));
    EXPECT_THAT(warnings, ElementsAre("Replay ends"));
}

TEST_F(ReplayTest, AnEmptyOrMissingReplayPlaysNothing) {
    Load(false, true);
    Step(3);
    EXPECT_TRUE(pusher->trail.empty());
    EXPECT_THAT(warnings, ElementsAre("Replay ends"));

    Load(std::nullopt, true);
    Step(3);
    EXPECT_TRUE(pusher->trail.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no replay to be played"));
}

TEST_F(ReplayTest, FolderQueriesPassOverMetaFiles) {
    const TemporaryFolder replays;
    const auto write = [&](const std::string& name, int hoursAgo) {
        const std::string path = replays.Write(name, "");
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(hoursAgo));
        return path;
    };
    write("newest.meta", 0);
    EXPECT_THROW(ReplaySystem::GetNewestFile(replays.Path()), std::out_of_range);
    write("a", 2);
    const std::string oldest = write("b", 3);
    const std::string newest = write("c", 1);
    EXPECT_EQ(ReplaySystem::GetOldestFile(replays.Path()), oldest);
    EXPECT_EQ(ReplaySystem::GetNewestFile(replays.Path()), newest);
    EXPECT_EQ(ReplaySystem::GetNumberOfFiles(replays.Path()), 3);
}
