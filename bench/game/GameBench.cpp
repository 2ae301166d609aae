/*
 * Measures the levels asked for and prints, for each kind of cost, the worst level against a
 * limit. One `LevelCosts` per level is filled in three passes: peak memory from a child process,
 * frame counts in this process, and instructions from further children side by side. Those last
 * children are this same program, started with `Instructions::Option`, which makes `main` play one
 * level and return without a report.
 */
#include "game/FrameCounts.h"
#include "game/ProcessCosts.h"
#include "play/Levels.h"
#include "support/LimitTable.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

using namespace Korvan::Bench;

namespace {

struct LevelCosts {
    int level = 0;
    double megabytes = 0;
    Instructions instructions{};
    /// At 9:16 and at 9:21.
    FrameCounts usual{}, tall{};
};

// The workers draw indices from one counter, so no two of them write to the same element; the
// vector must keep its size meanwhile. The children can share the processor because their
// instructions are counted, not timed.
void CountInstructions(std::vector<LevelCosts>& levels) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when it does not know, and one worker is made then.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < levels.size(); i = next++)
                levels[i].instructions = Instructions::Of(levels[i].level);
        });
    // Raises again what a worker raised. The futures not yet asked still wait for their threads
    // when they are destroyed.
    for (std::future<void>& worker : workers)
        worker.get();
}

int Report(const std::vector<LevelCosts>& levels) {
    std::puts("Each figure is that of the level in which it is highest, played by its script at 60 frames a second.");
    LimitTable table;
    // `figure` both ranks the levels and gives the number shown. The first level wins a tie, and
    // `levels` must not be empty.
    const auto add = [&](const std::string& what, double limit, const char* unit, auto figure) {
        const LevelCosts& worst = *std::ranges::max_element(levels, {}, figure);
        table.Add("level " + Levels::Name(worst.level) + ": " + what, figure(worst), limit, unit);
    };
    add("instructions a frame, drawing aside, on average", 1.5, "M",
        [](auto& c) { return c.instructions.meanFrame / 1e6; });
    add("instructions a frame, in the busiest second", 1.5, "M",
        [](auto& c) { return c.instructions.busyFrame / 1e6; });
    add("allocations while hanging or swinging (*)", 0, "",
        [](auto& c) { return c.usual.allocations + c.tall.allocations; });
    add("draw calls in the worst frame, at 9:16", 120, "", [](auto& c) { return c.usual.drawCalls; });
    add("draw calls in the worst frame, at 9:21", 120, "", [](auto& c) { return c.tall.drawCalls; });
    add("triangles in the worst frame, at 9:16", 60'000, "", [](auto& c) { return c.usual.triangles; });
    add("triangles in the worst frame, at 9:21", 60'000, "", [](auto& c) { return c.tall.triangles; });
    add("instructions to load, cold, with the first frame", 100, "M",
        [](auto& c) { return c.instructions.load / 1e6; });
    add("peak memory of korvan-scene --headless", 48, "MB", [](auto& c) { return c.megabytes; });

    int climbingFrames = 0, shotFrames = 0;
    // Taken from the 9:16 runs alone, so that a level's frames are not counted twice.
    for (const LevelCosts& costs : levels) {
        climbingFrames += costs.usual.climbingFrames;
        shotFrames += costs.usual.shotFrames;
    }
    std::printf("(*) The sum over all frames from the second to the finish line, draw lists included. Left out are\n"
                "    the frames in which a shot makes or removes its web, its spring, a gate's hinge, or the anchor\n"
                "    that pulls an enemy: %d of %d in all levels.\n",
                shotFrames, climbingFrames);
    return table.ExitCode();
}

} // namespace

/// usage: game-bench [LEVEL...]     all levels when none is given
int main(int argc, char** argv) try {
    // Checked first, since the loop below would try to read the option as a level's number and
    // raise an error.
    if (argc == 3 && std::string_view(argv[1]) == Instructions::Option) {
        Instructions::Play(std::stoi(argv[2]));
        return 0;
    }

    std::vector<LevelCosts> levels;
    // With arguments, `i` is an index into them; without, it is the level itself. `game-bench 3 7`
    // measures levels 3 and 7.
    for (int i = 1; i <= (argc > 1 ? argc - 1 : Levels::Count); ++i) {
        const int level = argc > 1 ? std::stoi(argv[i]) : i;
        // Asked for in a loop ahead of the frame counts, as playing levels here would enlarge this
        // process and so raise the children's figures.
        levels.push_back({.level = level, .megabytes = PeakMegabytes(level)});
    }
    for (LevelCosts& costs : levels) {
        // A ninth of 540 is 60, so 9:16 is 960 high and 9:21 is 1260.
        costs.usual = FrameCounts::Of(costs.level, {540, 960});
        costs.tall = FrameCounts::Of(costs.level, {540, 1260});
    }
    CountInstructions(levels);
    return Report(levels);
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
