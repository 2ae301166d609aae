/*
 * Measures a level in child processes: its instructions under callgrind, and the peak memory of
 * korvan-scene. `Instructions::Of` starts the benchmark again under valgrind, where `Play` names
 * each dump after the number of frames in it, and `Of` then reads names and totals back from the
 * profile.
 */
#include "game/ProcessCosts.h"

#include "game/Playthrough.h"
#include "host/render/DrawList.h"
#include "play/Levels.h"
#include "support/Spawn.h"

#include <valgrind/callgrind.h>

#include <fstream>
#include <utility>

using namespace Host;

namespace Korvan::Bench {

void Instructions::Play(int level) {
    DrawList firstFrame;
    // Collecting is off at the start, so this turns it on and the next toggle turns it off. The
    // toggles must stay in pairs, or the wrong half would be counted.
    CALLGRIND_TOGGLE_COLLECT;
    Playthrough play(level, firstFrame);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("0");

    for (int frames = 0; true;) {
        const bool more = play.Advance();
        // A dump sets callgrind's counters back to zero, so each covers the frames since the last.
        // A script of 150 frames gives dumps of 60, 60 and 30.
        if (frames == Playthrough::FramesPerSecond || !more) {
            CALLGRIND_DUMP_STATS_AT(std::to_string(frames).c_str());
            frames = 0;
        }
        if (!more)
            return;
        // Opened around the step alone, which leaves out the script's own work and the dumps.
        CALLGRIND_TOGGLE_COLLECT;
        play.Step();
        CALLGRIND_TOGGLE_COLLECT;
        ++frames;
    }
}

Instructions Instructions::Of(int level) {
    const ScratchFolder folder;
    const std::string path = folder.Path() + "/profile";
    RunQuietly({"valgrind", "--quiet", "--tool=callgrind", "--collect-atstart=no", "--combine-dumps=yes",
                "--callgrind-out-file=" + path, Platform::ProgramFolder() + "/game-bench", Option,
                std::to_string(level)});

    // Each dump is named after its number of frames; the load has none, and valgrind's own last dump has no name.
    constexpr std::string_view Name = "desc: Trigger: Client Request: ", Total = "totals: ";
    Instructions result;
    double inAllFrames = 0;
    int allFrames = 0, frames = -1;
    std::ifstream profile(path);
    for (std::string line; std::getline(profile, line);) {
        if (line.starts_with(Name))
            frames = std::stoi(line.substr(Name.size()));
        // A total counts only after a name has been read. The exchange below sets `frames` back to
        // -1, so a total without a name is passed over.
        if (!line.starts_with(Total) || frames < 0)
            continue;
        const double count = std::stod(line.substr(Total.size()));
        (frames == 0 ? result.load : inAllFrames) += count;
        // A shorter last dump enters the mean but not the busiest second. A full one of 90 million
        // instructions gives 1.5 million a frame.
        if (frames == Playthrough::FramesPerSecond)
            result.busyFrame = std::max(result.busyFrame, count / frames);
        allFrames += std::exchange(frames, -1);
    }
    // A script of fewer than 60 frames ends here too, as it has no full second. Past this check
    // `allFrames` is at least 60, so the division is defined.
    if (result.load == 0 || result.busyFrame == 0)
        throw std::runtime_error("callgrind counted nothing for " + Levels::Scene(level));
    result.meanFrame = inAllFrames / allFrames;
    return result;
}

double PeakMegabytes(int level) {
    const rusage usage = RunQuietly({Platform::ProgramFolder() + "/korvan-scene",
                                     EngineSettings().contentFolder + "/" + Levels::Scene(level), "--headless",
                                     "--script", Levels::ScriptFile(level)});
    // Linux gives the figure in units of 1024 bytes, and a megabyte here is a million bytes:
    // 46,875 becomes 48.
    return usage.ru_maxrss * 1024.0 / 1e6;
}

} // namespace Korvan::Bench
