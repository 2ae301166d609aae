/*
 * Plays a script against the running game, spread over its frames. `Advance` runs commands back to
 * back until one sets a frame or time that is still to come, and returns false once none are left
 * and the last hold is over. Input commands hold the script for frames and `wait` for game time,
 * while the others let the next command run at once.
 */
#include "host/script/ScriptPlayer.h"

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "host/ui/Layout.h"

#include <sstream>

namespace Host {
namespace {

const SceneObject& ActiveObject(const std::string& name) {
    const Ref<SceneObject> object = FindObject(name);
    if (!object)
        throw std::runtime_error("no active object is named \"" + name + "\"");
    return *object;
}

Vec2 PlaceOnScreen(const SceneObject& object) {
    std::optional<Vec2> point = Layout::ScreenCenter(object);
    // The camera is asked only when the layout gives no point for the object.
    if (const Ref<Camera> camera = Camera::Main(); camera && !point) {
        const Vec3 seen = camera->WorldToScreenPoint(object.GetTransform().Position());
        // The depth must lie between the clip planes, as a point behind the camera can also
        // project to a pixel.
        if (seen.z >= camera->nearPlane && seen.z <= camera->farPlane)
            point = Vec2(seen);
    }
    if (!point || !Screen::Current().Contains(*point))
        throw std::runtime_error("\"" + object.Name() + "\" is not on screen");
    return *point;
}

void LogPosition(const SceneObject& object) {
    const Vec3 position = object.GetTransform().Position();
    std::ostringstream line;
    line.precision(3);
    line << std::fixed << object.Name() << ' ' << position.x << ' ' << position.y << ' ' << position.z;
    Log::Info(line.view());
}

} // namespace

bool ScriptPlayer::Advance() {
    while (Time::FrameCount() >= resumeFrame && Time::HasReached(resumeTime)) {
        // Tested inside the loop, so a final `wait` or tap still runs its course before the script
        // counts as finished.
        if (next == script.commands.size())
            return false;
        const Script::Command& command = script.commands[next++];
        try {
            Run(command);
        } catch (const std::exception& error) {
            Log::Error(script.Place(command.line) + error.what());
            // Skips all remaining commands; one failure ends the script.
            next = script.commands.size();
        }
    }
    return true;
}

void ScriptPlayer::Run(const Script::Command& command) {
    using Kind = Script::Command::Kind;
    // Applies to the cases that `break`; those that return leave `resumeFrame` alone.
    int frames = 1;
    switch (command.kind) {
    case Kind::Wait:
        resumeTime = Time::Now() + command.seconds;
        return;
    case Kind::Print:
        LogPosition(ActiveObject(command.name));
        return;
    case Kind::Screenshot:
        // The callback may be empty, and the command then does nothing.
        if (screenshot)
            screenshot(command.name);
        return;
    case Kind::Tap:
        // The place is found before anything is queued, so a missing or off-screen object throws
        // without leaving a lone release behind.
        Input::QueuePress(PlaceOnScreen(ActiveObject(command.name)));
        Input::QueueRelease();
        frames = 2;
        break;
    case Kind::Press:
        Input::QueuePress(command.position);
        break;
    case Kind::Move:
        Input::QueueMove(command.position);
        break;
    case Kind::Release:
        Input::QueueRelease();
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        Input::QueueKey(command.key, command.kind == Kind::KeyDown);
        break;
    }
    // A tap run in frame 100 lets the next command run from frame 102, a key press from 101.
    resumeFrame = Time::FrameCount() + frames;
}

} // namespace Host
