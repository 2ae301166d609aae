#include "game/ProcessCosts.h"

#include "game/Playthrough.h"
#include "host/render/DrawList.h"
#include "play/Levels.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <fstream>
#include <utility>

using namespace Host;

namespace Korvan::Bench {
namespace {

/// Runs a program to its end, without its standard output.
rusage Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    std::string line;
    for (std::string& word : command) {
        arguments.push_back(word.data());
        line += ' ' + word;
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const bool started = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    if (!started || wait4(id, &status, 0, &usage) != id || status != 0)
        throw std::runtime_error("failed:" + line);
    return usage;
}

} // namespace

void Instructions::Play(int level) {
    DrawList firstFrame;
    CALLGRIND_TOGGLE_COLLECT;
    Playthrough play(level, firstFrame);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("0");

    for (int frames = 0; true;) {
        const bool more = play.Advance();
        if (frames == Playthrough::FramesPerSecond || !more) {
            CALLGRIND_DUMP_STATS_AT(std::to_string(frames).c_str());
            frames = 0;
        }
        if (!more)
            return;
        CALLGRIND_TOGGLE_COLLECT;
        play.Step();
        CALLGRIND_TOGGLE_COLLECT;
        ++frames;
    }
}

Instructions Instructions::Of(int level) {
    const ScratchFolder folder;
    const std::string path = folder.Path() + "/profile";
    Run({"valgrind", "--quiet", "--tool=callgrind", "--collect-atstart=no", "--combine-dumps=yes",
         "--callgrind-out-file=" + path, Platform::ProgramFolder() + "/game-bench", Option, std::to_string(level)});

    // Each dump is named after its number of frames; the load has none, and valgrind's own last dump has no name.
    constexpr std::string_view Name = "desc: Trigger: Client Request: ", Total = "totals: ";
    Instructions result;
    double inAllFrames = 0;
    int allFrames = 0, frames = -1;
    std::ifstream profile(path);
    for (std::string line; std::getline(profile, line);) {
        if (line.starts_with(Name))
            frames = std::stoi(line.substr(Name.size()));
        if (!line.starts_with(Total) || frames < 0)
            continue;
        const double count = std::stod(line.substr(Total.size()));
        (frames == 0 ? result.load : inAllFrames) += count;
        if (frames == Playthrough::FramesPerSecond)
            result.busyFrame = std::max(result.busyFrame, count / frames);
        allFrames += std::exchange(frames, -1);
    }
    if (result.load == 0 || result.busyFrame == 0)
        throw std::runtime_error("callgrind counted nothing for " + Levels::Scene(level));
    result.meanFrame = inAllFrames / allFrames;
    return result;
}

double PeakMegabytes(int level) {
    const rusage usage =
        Run({Platform::ProgramFolder() + "/korvan-scene", EngineSettings().contentFolder + "/" + Levels::Scene(level),
             "--headless", "--script", Levels::ScriptFile(level)});
    return usage.ru_maxrss * 1024.0 / 1e6;
}

} // namespace Korvan::Bench
