#pragma once

#include "Options.h"
#include "host/Engine.h"
#include "host/render/DrawList.h"
#include "host/script/ScriptPlayer.h"
#include "host/window/Window.h"

/// One scene, played as the options ask. What goes wrong is logged or raised.
class SceneRun {
public:
    SceneRun(const Options& options, const std::string& dataFolder);

    void Play();

private:
    struct Offscreen {
        // Declared, since clang does not see the member initialisers of a nested record in time for the optional
        // below.
        Offscreen() : surface{Host::GlSurface::Kind::Offscreen, 16, 16} {}

        Host::GlSurface surface;
        Host::Renderer renderer;
    };

    void PlayHeadless();
    void PlayInWindow();
    /// Carries out the script's commands that are due.
    bool NeedsAnotherFrame();
    void SaveScreenshot(const std::string& path);

    const Options& options;
    Host::Engine engine;
    Host::ScriptPlayer player;
    Host::DrawList frame;
    std::optional<Host::Window> window;
    /// Opened for a headless run's first screenshot.
    std::optional<Offscreen> offscreen;
};
