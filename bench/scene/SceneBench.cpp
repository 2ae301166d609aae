#include "host/core/Platform.h"
#include "scene/Chain.h"
#include "support/LimitTable.h"
#include "support/Spawn.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <utility>

using namespace Korvan::Bench;

namespace {

constexpr int FewObjects = 10'000;
constexpr int ManyObjects = 100'000;
constexpr int TimedRounds = 3;
constexpr const char* Option = "--under-callgrind";

/// A figure for each phase of the chain's life.
using Figures = std::array<double, std::size(Chain::Phases)>;

std::size_t IndexOf(std::string_view phase) {
    return std::ranges::find(Chain::Phases, phase) - std::begin(Chain::Phases);
}

/// What a run under callgrind does: it dumps one profile for each phase, named after it.
void Count(int objects) {
    const Chain chain(objects);
    chain.LiveThrough([](const char* phase, const std::function<void()>& work) {
        CALLGRIND_TOGGLE_COLLECT;
        work();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(phase);
    });
}

/// The instructions of each phase, which unlike time do not depend on whether the scene fits in the cache.
Figures CountInstructions(int objects) {
    const Host::ScratchFolder folder;
    const std::string path = folder.Path() + "/profile";
    RunQuietly({"valgrind", "--quiet", "--tool=callgrind", "--collect-atstart=no", "--combine-dumps=yes",
                "--callgrind-out-file=" + path, Host::Platform::ProgramFolder() + "/scene-bench", Option,
                std::to_string(objects)});
    constexpr std::string_view Name = "desc: Trigger: Client Request: ", Total = "totals: ";
    Figures counts{};
    std::size_t phase = counts.size();
    std::ifstream profile(path);
    for (std::string line; std::getline(profile, line);) {
        if (line.starts_with(Name))
            phase = IndexOf(std::string_view(line).substr(Name.size()));
        else if (line.starts_with(Total) && phase < counts.size())
            counts[std::exchange(phase, counts.size())] = std::stod(line.substr(Total.size()));
    }
    if (std::ranges::find(counts, 0.0) != counts.end())
        throw std::runtime_error("callgrind counted nothing for a phase of " + std::to_string(objects) + " objects");
    return counts;
}

/// Seconds of processor time in each phase, the fastest of a few rounds.
Figures Time(int objects) {
    const Chain chain(objects);
    Figures fastest;
    fastest.fill(1e300);
    for (int round = 0; round < TimedRounds; ++round)
        chain.LiveThrough([&](const char* phase, const std::function<void()>& work) {
            const std::clock_t start = std::clock();
            work();
            double& figure = fastest[IndexOf(phase)];
            figure = std::min(figure, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        });
    return fastest;
}

} // namespace

/// usage: scene-bench
int main(int argc, char** argv) try {
    if (argc == 3 && std::string_view(argv[1]) == Option) {
        Count(std::stoi(argv[2]));
        return 0;
    }
    const Figures fewSeconds = Time(FewObjects), manySeconds = Time(ManyObjects);
    const Figures few = CountInstructions(FewObjects), many = CountInstructions(ManyObjects);

    std::puts("A chain of instances, each hinged to the one before it and naming it, in its load, a first frame that\n"
              "makes one physics step, and its unload. Seconds of processor time, which a cache that holds all of\n"
              "the smaller scene flatters:");
    for (std::size_t i = 0; i < few.size(); ++i)
        std::printf("    %-12s %8.3f at %d objects, %8.3f at %d\n", Chain::Phases[i], fewSeconds[i], FewObjects,
                    manySeconds[i], ManyObjects);
    LimitTable table;
    for (std::size_t i = 0; i < few.size(); ++i)
        table.Add(std::string(Chain::Phases[i]) + ": instructions at 100,000 objects against 10,000", many[i] / few[i],
                  12, "times");
    return table.ExitCode();
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
