#pragma once

#include "host/scene/Routine.h"

#include <deque>
#include <string>

namespace Host {

/// Which scene is open, and which are asked for. The engine loads one at the start of a frame.
struct SceneLoading {
    std::string openScene;
    std::deque<std::string> requests;
    int completed = 0;
};

/// Replaces the open scene with the one at `path`, and ends once that has woken. A scene that cannot be read logs
/// its error, and the open scene stays.
Routine LoadSceneAsync(std::string path);

/// The path that the open scene was loaded from.
const std::string& OpenScenePath();

} // namespace Host
