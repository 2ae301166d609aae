#include "endurance/ContentFiles.h"
#include "endurance/Damage.h"
#include "endurance/Seed.h"
#include "endurance/Storm.h"
#include "game/GameRun.h"
#include "game/authoring/FinishSerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/authoring/PlayerSerialized.h"
#include "host/core/Errors.h"
#include "host/core/Time.h"
#include "host/render/ui/UiMesh.h"

using namespace Host;
using namespace KorvanGame::SerializedComponents;
using Kind = Damage::Kind;

namespace {

/// The files are dealt out over this many tests, which CTest runs side by side.
constexpr int Shares = 16;
constexpr Kind Kinds[] = {Kind::Cut,  Kind::Byte,      Kind::Byte,      Kind::Zero,    Kind::Negative, Kind::Huge,
                          Kind::Huge, Kind::OtherKind, Kind::OtherKind, Kind::Removed, Kind::Removed};

/// Brings the finish or a hazard to the player, since a short storm reaches neither.
template <class Ending>
void BringToPlayer() {
    const Ref<Ending> ending = FindComponent<Ending>();
    if (const Ref<PlayerSerialized> player = FindComponent<PlayerSerialized>(); player && ending)
        ending->GetTransform().SetPosition(player->GetTransform().Position());
}

struct DamagedContent : testing::TestWithParam<int> {
    DamagedContent() {
        for (const auto& [path, text] : files.texts)
            copy.Write(path, text);
    }

    /// A scene that reads the file. What only code names is read by the game's start.
    std::string SceneThatReads(const std::string& path) {
        std::vector<std::string> scenes = files.UsersOf(path);
        if (scenes.empty() && path.starts_with("animators/"))
            return copy.Write("alone.json",
                              R"({"objects": [{"name": "A", "components": {"Animator": {"controller": ")" + path +
                                  "\"}}}]}");
        scenes.push_back(path);
        std::erase_if(scenes, [](auto& file) { return !file.starts_with("levels/") && !file.starts_with("scenes/"); });
        return scenes.empty() ? "scenes/boot.json" : scenes[random.Range(0, static_cast<int>(scenes.size()))];
    }

    /// Opens the scene and, if it loads, plays it to one of its ends. Returns the errors.
    std::vector<std::string> Play(const std::string& scene) try {
        GameRun run({.contentFolder = copy.Path()});
        if (run.engine->LoadScene(scene)) {
            Storm storm(*run.engine, random);
            for (int frame = 0; frame < 30; ++frame)
                storm.Step();
            uiMesh.Build(storm.frame.ui);
            random.Value() < 0.5f ? BringToPlayer<FinishSerialized>() : BringToPlayer<HazardSerialized>();
            for (int frame = 0; frame < 40; ++frame)
                run.engine->Step(Time::MaxDeltaTime, &storm.frame);
            uiMesh.Build(storm.frame.ui);
        }
        return run.TakeErrors();
    } catch (const ContentError& error) {
        return {error.what()};
    }

    ContentFiles files;
    TemporaryFolder copy;
    Random random = SeededFor(GetParam());
    UiMesh uiMesh;
};

INSTANTIATE_TEST_SUITE_P(Shipped, DamagedContent, testing::Range(0, Shares));

} // namespace

TEST_P(DamagedContent, GivesAnErrorThatNamesTheFileOrPlaysOn) {
    int index = 0;
    for (const auto& [path, text] : files.texts) {
        if (index++ % Shares != GetParam())
            continue;
        for (const Kind kind : Kinds) {
            const Damage damage = Damage::To(text, kind, random);
            const std::string scene = SceneThatReads(path);
            const std::string what = path + ", " + damage.description + ", in " + scene;
            // At once, so that the last line tells what led to a crash or a hang.
            std::cout << what << std::endl;
            copy.Write(path, damage.text);
            const std::vector<std::string> errors = Play(scene);

            // When a file lacks what another expects of it, nobody can tell which of the two is wrong.
            auto suspects = damage.mayLackSomething ? files.UsersOf(path) : std::vector<std::string>();
            suspects.push_back(path);
            const auto isNamed = [&](const std::string& file) { return errors.front().find(file) != file.npos; };
            if (errors.empty())
                EXPECT_TRUE(damage.isJson) << what << ": no error";
            else
                EXPECT_TRUE(std::ranges::any_of(suspects, isNamed)) << what << ": " << errors.front();
        }
        copy.Write(path, text);
    }
}
