/*
 * Runs the game in its window: reads the window's events, steps the engine by the time the timer
 * gives, shows the frame, and repeats until the events say to stop.
 */
#include "game/GameComponents.h"
#include "host/Engine.h"
#include "host/core/Log.h"
#include "host/render/DrawList.h"
#include "host/window/FrameTimer.h"
#include "host/window/Window.h"

#include <cstdio>

using namespace Host;

int main(int argc, char**) try {
    if (argc > 1) {
        std::fputs("usage: korvan     (it takes no options)\n", stderr);
        return 2;
    }

    Engine engine(
        {.registerComponents = KorvanGame::RegisterGameComponents, .platform = {.dataFolder = PlayerDataFolder()}});
    Window window;
    // A scene that does not load and an exception both give 1, while 2 is kept for wrong
    // arguments.
    if (!engine.LoadScene("scenes/boot.json"))
        return 1;

    DrawList frame;
    FrameTimer timer(window.FramesPerSecond());
    while (window.ReadEvents()) {
        engine.Step(timer.Next(), &frame);
        window.Show(frame);
    }
    return 0;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
