/*
 * Records a swing through three platforms under uneven frame times, then reloads the scene and
 * plays the recording back, comparing poses frame by frame. The tape is kept in run-local storage,
 * outside the scene, so it outlasts the reload. Whether it holds a replay decides if the
 * controller records or plays.
 */
#include "bridge/replay/ReplaySystem.h"
#include "game/GameRun.h"
#include "host/content/Content.h"
#include "host/content/SceneLoading.h"
#include "host/services/Pause.h"

#include <fstream>
#include <sstream>

using namespace Host;
using Bridge::ReplaySystem;

namespace {

/// The game's controller with a replay system: it plays the run's `Tape` if that holds a replay, and else records.
class TapedController final : public KorvanGame::LevelController {
public:
    using Tape = std::optional<Bridge::Replay>;

private:
    // The base call comes first because the position given to InsertSystem counts among the
    // systems that the base has added.
    void AddSystems() override {
        constexpr int AfterRawInput = 4;
        LevelController::AddSystems();
        const Tape& tape = RunLocal<Tape>();
        replaySystem = &systemManager->InsertSystem(
            tape ? std::make_unique<ReplaySystem>(tape) : std::make_unique<ReplaySystem>(true), AfterRawInput, 0);
    }

    // Set after the base's OnInject so that this value is the one that stands: true while the tape
    // is empty.
    void OnInject() override {
        LevelController::OnInject();
        record = !RunLocal<Tape>();
    }
};

/// The parameter is `GrapplingMode`.
struct SwingReplayTest : testing::TestWithParam<bool>, GameRun {
    SwingReplayTest() {
        Content::Current().types.Add<TapedController>();
        std::ostringstream text;
        text << std::ifstream(Content::Current().folder + "/templates/level.json").rdbuf();
        std::string level = text.str();
        // Every occurrence is replaced. The search ends because "TapedController" does not itself
        // contain "LevelController".
        for (const std::string name = "LevelController"; level.find(name) != level.npos;)
            level.replace(level.find(name), name.size(), "TapedController");

        scene = folder.Write("swing.json", R"({"objects": [
            {"template": ")" + folder.Write("level.json", level) +
                                               R"(",
             "components": {"TapedController": {"GrapplingMode": )" +
                                               (GetParam() ? "true" : "false") + R"(}}},
            {"template": "templates/platform.json", "name": "A", "position": [-3, 8, 0]},
            {"template": "templates/platform.json", "name": "B", "position": [3, 10, 0]},
            {"template": "templates/platform.json", "name": "C", "position": [-1, 14, 0]}]})");
    }

    /// Every part of the player, and the camera.
    static std::vector<Mat4> Poses() {
        // The order is fixed, camera first, because the vectors are compared element by element
        // and without tolerance.
        std::vector<Mat4> poses{Find("Camera").GetTransform().LocalToWorld()};
        Find("Player").ForEachObject([&](SceneObject& part) { poses.push_back(part.GetTransform().LocalToWorld()); });
        return poses;
    }

    std::string scene;
};

} // namespace

TEST_P(SwingReplayTest, PlaysBackToTheSamePosesOnAnotherClock) {
    ASSERT_TRUE(engine->LoadScene(scene));
    std::vector<std::vector<Mat4>> recorded;
    ScriptPlayer script(Script::Parse("wait 0.5\ntap A\nwait 1\ntap B\nwait 1\ntap C\nwait 1.5"));
    while (script.Advance()) {
        // The frame times cycle through 0.007, 0.016, 0.025, 0.034 and 0.043 s, while playback
        // steps by the run's own frame time.
        engine->Step(0.007f + 0.009f * (recorded.size() % 5));
        recorded.push_back(Poses());
    }
    // Makes sure that the player really climbed; a recording in which he hardly moved would prove
    // little.
    ASSERT_GT(PositionOf("Player").y, 9);

    // The replay must be taken before the reload, while the recording controller is still there.
    RunLocal<TapedController::Tape>() = FindComponent<TapedController>()->replaySystem->GetReplay();
    // The load is only queued here. The first Step below must both open the scene and play a
    // frame, or every pose would be compared one frame late.
    RunLocal<SceneLoading>().requests.push_back(scene);
    for (std::size_t frame = 0; frame < recorded.size(); ++frame) {
        Step();
        ASSERT_TRUE(Poses() == recorded[frame]) << "frame " << frame;
    }
    // Playback asks for a pause by the time the tape has run out.
    EXPECT_TRUE(Pause::Requested());
}

INSTANTIATE_TEST_SUITE_P(BothWebModes, SwingReplayTest, testing::Bool());
