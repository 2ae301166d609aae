#pragma once

#include "host/Engine.h"
#include "host/core/ScratchFolder.h"
#include "host/input/Screen.h"
#include "host/script/ScriptPlayer.h"
#include "support/FirstError.h"

namespace Korvan::Bench {

/// A level in an engine of its own, played by its winning script at 60 frames a second.
class Playthrough {
public:
    static constexpr int FramesPerSecond = 60;

    /// Starts the engine, loads the level and runs its first frame, in which its behaviours start.
    Playthrough(int level, Host::DrawList& firstFrame, Host::Screen screen = {});

    /// Queues the taps that are due, and says whether the script needs another frame.
    /// Raises an error when the script has ended without a win, so that no figure comes from a broken run.
    bool Advance();
    void Step(Host::DrawList* drawList = nullptr) { engine.Step(1.0f / FramesPerSecond, drawList); }
    bool IsLevelOver() const;

private:
    int level;
    FirstError errors;
    Host::ScratchFolder dataFolder;
    Host::Engine engine;
    Host::ScriptPlayer player;
};

} // namespace Korvan::Bench
