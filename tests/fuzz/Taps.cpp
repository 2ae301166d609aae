// Taps: a level, a climb part of the way by its winning script, then presses, moves, releases and frames of odd
// lengths, as the input's bytes say. No error is logged, and no pose stops being finite.

#include "FuzzRun.h"
#include "game/GameComponents.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/scene/Scene.h"
#include "host/script/ScriptPlayer.h"
#include "play/Levels.h"

#include <cmath>
#include <cstdint>

using namespace Host;

namespace {

/// From a frame that does nothing to a stall of seconds.
constexpr float FrameTimes[] = {0, 0.0001f, 1.0f / 240, 1.0f / 60, 1.0f / 30, 0.1f, 0.5f, 3};
constexpr std::size_t MaxEvents = 48;
/// A climb of up to two taps: a level's frames are most of what an input costs.
constexpr int MaxClimbCommands = 4;

/// Takes the input's bytes from the front; once they are used up, it gives zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::size_t Left() const { return size - used; }
    std::uint8_t Next() { return used < size ? data[used++] : 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t used = 0;
};

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

void CheckPoses(const FuzzRun& run, const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    if (!IsFinite(transform.Position()) || !IsFinite(transform.Rotation()) || !IsFinite(transform.LossyScale()))
        run.Fail("the pose of " + object.Name() + " is not finite");
    for (const auto& child : object.Children())
        CheckPoses(run, *child);
}

void Step(FuzzRun& run, float seconds) {
    run.engine->Step(seconds);
    if (!run.TakeErrors().empty())
        run.Fail("an error was logged");
    for (const auto& root : Scene::Current().Roots())
        CheckPoses(run, *root);
}

/// Plays the first commands of the level's winning script.
void Climb(FuzzRun& run, int level, std::size_t commands) {
    Script script = Levels::WinningScript(level);
    script.commands.resize(std::min(commands, script.commands.size()));
    ScriptPlayer player(std::move(script));
    while (player.Advance())
        Step(run, 1.0f / 60);
}

Vec2 PointOnScreen(Bytes& bytes) {
    const Vec2 screen = Screen::Current().Size();
    return {bytes.Next() * screen.x / 255, bytes.Next() * screen.y / 255};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzRun run({.registerComponents = KorvanGame::RegisterGameComponents});
    Bytes bytes(data, size);
    run.Restart();
    const int level = 1 + bytes.Next() % Levels::Count;
    if (!run.engine->LoadScene(Levels::Scene(level)))
        run.Fail("a shipped level does not load");
    Step(run, 1.0f / 60);
    Climb(run, level, bytes.Next() % (MaxClimbCommands + 1));

    for (std::size_t event = 0; event < MaxEvents && bytes.Left() > 0; ++event) {
        switch (bytes.Next() % 4) {
        case 0:
            Input::QueuePress(PointOnScreen(bytes));
            break;
        case 1:
            Input::QueueMove(PointOnScreen(bytes));
            break;
        case 2:
            Input::QueueRelease();
            break;
        default:
            const float seconds = FrameTimes[bytes.Next() % std::size(FrameTimes)];
            for (int frame = 1 + bytes.Next() % 8; frame > 0; --frame)
                Step(run, seconds);
        }
    }
    for (int frame = 0; frame < 15; ++frame)
        Step(run, 1.0f / 60);
    run.TakeWarnings();
    return 0;
}
