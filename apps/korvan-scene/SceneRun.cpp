/*
 * Plays a scene in a window or headless, with one `frame` that each step fills and that both the
 * window and the screenshots draw. Both loops carry out the script's due commands before they step
 * the engine, so a screenshot shows the frame of the step before.
 */
#include "SceneRun.h"

#include "game/GameComponents.h"
#include "host/core/Time.h"
#include "host/services/Pause.h"
#include "host/window/FrameTimer.h"

#include <filesystem>

using namespace Host;

SceneRun::SceneRun(const Options& options, const std::string& dataFolder)
    : options(options),
      engine({.registerComponents = KorvanGame::RegisterGameComponents, .platform = {.dataFolder = dataFolder}}),
      player(options.scriptFile ? Script::Load(*options.scriptFile) : Script(),
             [this](const std::string& path) { SaveScreenshot(path); }) {
    Screen::Current() = options.screen;
    frame.showGizmos = options.gizmos;
    if (!options.headless)
        window.emplace();
}

void SceneRun::Play() {
    if (!engine.LoadScene(std::filesystem::absolute(options.sceneFile)))
        return;
    if (window)
        PlayInWindow();
    else
        PlayHeadless();
}

void SceneRun::PlayHeadless() {
    // The script comes before the pause in this condition, so the commands due after the pausing
    // frame are still carried out before the run ends.
    while (NeedsAnotherFrame() && !Pause::Requested())
        engine.Step(1 / options.fps.value_or(60), &frame);
}

void SceneRun::PlayInWindow() {
    const bool endless = !options.scriptFile && !options.seconds;
    FrameTimer timer(options.fps.value_or(window->FramesPerSecond()));
    // While a pause is requested, `NeedsAnotherFrame` is not called: the script waits, and the
    // window stays open even when the seconds are over.
    while (window->ReadEvents() && (endless || Pause::Requested() || NeedsAnotherFrame())) {
        const float elapsed = timer.Next();
        if (!Pause::Requested())
            engine.Step(options.fps ? 1 / *options.fps : elapsed, &frame);
        window->Show(frame);
    }
}

bool SceneRun::NeedsAnotherFrame() {
    // The run goes on until both are done: a script of 8 seconds with --seconds 5 lasts 8.
    return player.Advance() || !Time::HasReached(options.seconds.value_or(0));
}

void SceneRun::SaveScreenshot(const std::string& path) {
    if (!window && !offscreen)
        offscreen.emplace();
    Renderer& renderer = window ? window->GetRenderer() : offscreen->renderer;
    renderer.Draw(frame);
    renderer.SavePng(path);
}
