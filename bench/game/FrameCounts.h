#pragma once

#include "host/input/Screen.h"

#include <cstdint>

namespace Korvan::Bench {

/// What a level's frames were counted to take, on one screen.
struct FrameCounts {
    /// In the worst frame, the finish and its popup included.
    int drawCalls = 0;
    int triangles = 0;

    /// The frames from the second to the finish line.
    int climbingFrames = 0;
    /// Those of them in which a web, a joint or a body came or went.
    int shotFrames = 0;
    /// In all the others together, with their draw lists and the UI's triangles.
    std::int64_t allocations = 0;

    static FrameCounts Of(int level, Host::Screen screen);
};

} // namespace Korvan::Bench
