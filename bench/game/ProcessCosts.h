#pragma once

/// The figures that each take a process of their own. A process that fails raises an error.
namespace Korvan::Bench {

struct Instructions {
    /// From before the engine starts to the end of the level's first frame: no file, template or mesh is at hand.
    double load = 0;
    /// A frame's, without its draw list: on average over the whole script, and over its busiest second.
    double meanFrame = 0;
    double busyFrame = 0;

    /// Runs this program under callgrind, with `Option` and the level's number.
    static Instructions Of(int level);

    static constexpr const char* Option = "--under-callgrind";
    /// What that run does. It dumps one profile for the load, and one for each second of play.
    static void Play(int level);
};

/// The most that `korvan-scene --headless` has resident while it plays the level's script, libraries included.
/// Linux starts a child's figure at its parent's, so ask while this process is still small.
double PeakMegabytes(int level);

} // namespace Korvan::Bench
