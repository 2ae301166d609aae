#pragma once

#include "host/core/Platform.h"
#include "host/core/RunLocal.h"

#include <string>

namespace Host {

class ComponentTypes;
struct DrawList;

struct EngineSettings {
    /// Adds the component types of the layers above the host.
    void (*registerComponents)(ComponentTypes&) = nullptr;
    std::string contentFolder = Platform::ProgramFolder() + "/content";
    Platform platform{};
};

/// One run of the game: it owns the scene, the physics, the input, the clock and all other `RunLocal` state.
/// It needs no display. Only one can exist at a time.
class Engine {
public:
    /// Raises a `ContentError` when the content's layers cannot be read.
    explicit Engine(const EngineSettings& settings);
    /// Tears the scene down before anything that it may still use.
    ~Engine();

    /// Replaces the open scene at once; call it between frames. When the file cannot be read, for whatever reason, this
    /// logs one error that names it and returns false, and the open scene stays.
    bool LoadScene(const std::string& path);

    /// Runs one frame of that many seconds. What it shows is gathered in `drawList`, if one is given.
    void Step(float seconds, DrawList* drawList = nullptr);

private:
    void LoadRequestedScene();

    RunState state;
};

} // namespace Host
