#pragma once

#include "host/script/Script.h"

#include <functional>

namespace Host {

/// Plays a script on the running engine, through the ordinary input queue:
///
///     while (player.Advance())
///         engine.Step(frameTime);
class ScriptPlayer {
public:
    /// Saves the last frame at that path, or raises an error.
    using Screenshot = std::function<void(const std::string& path)>;

    /// Without `screenshot`, those commands are passed over.
    explicit ScriptPlayer(Script script, Screenshot screenshot = {})
        : script(std::move(script)), screenshot(std::move(screenshot)) {}

    /// Call it between frames: carries out the commands that are due, and says whether the script needs another
    /// frame. A command that fails logs an error with its file and line, and ends the script.
    bool Advance();

private:
    void Run(const Script::Command& command);

    Script script;
    Screenshot screenshot;
    std::size_t next = 0;
    /// The run's first frame comes before any command: until then there is nothing to see or to tap.
    std::int64_t resumeFrame = 1;
    double resumeTime = 0;
};

} // namespace Host
