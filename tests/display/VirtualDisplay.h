#pragma once

#include "support/Process.h"

#include <cstdlib>

/// An X server of the test's own, which this process and those that it starts then use.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!server.WaitFor("\n"))
            throw std::runtime_error("Xvfb does not start");
        setenv("DISPLAY", (":" + std::to_string(std::stoi(server.Output()))).c_str(), true);
        unsetenv("SDL_VIDEODRIVER");
    }

    /// Waits for the game's window, and runs xdotool commands, in which `%1` stands for that window.
    static void Act(const std::string& commands) {
        Process xdotool("xdotool search --sync --onlyvisible --name '^Korvan$' " + commands);
        EXPECT_EQ(xdotool.ExitCode(), 0) << xdotool.Output();
    }

private:
    // It picks a free display, and prints the number once that is ready.
    Process server{"sh -c 'exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null'"};
};
