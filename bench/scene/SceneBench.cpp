#include "host/core/Platform.h"
#include "scene/Chain.h"
#include "scene/Crowd.h"
#include "support/Callgrind.h"
#include "support/LimitTable.h"
#include "support/Measure.h"
#include "support/Spawn.h"

#include <algorithm>
#include <array>

using namespace Korvan::Bench;

namespace {

constexpr int FewObjects = 10'000;
constexpr int ManyObjects = 100'000;
constexpr int TimedRounds = 3;
constexpr const char* Option = "--under-callgrind";
constexpr const char* CrowdOption = "--crowd-under-callgrind";
constexpr const char* MemoryOption = "--names";
constexpr const char* Work = "work";

struct Case {
    Crowd::Kind kind;
    const char* what;
    int few;
};

/// Four times the size within six times the instructions: what the work grows by, with room for a search's logarithm.
constexpr int CrowdGrowth = 4;
constexpr double CrowdLimit = 6;
constexpr Case Cases[] = {
    {Crowd::Kind::Fields, "fields of one record", 10'000},
    {Crowd::Kind::Popups, "popups, each opening the next", 2'500},
    {Crowd::Kind::Overrides, "overridden children", 2'500},
    {Crowd::Kind::Copies, "jointed children copied in play", 2'000},
};

/// A thousand instances of a template with a name of a mebibyte would take a gigabyte. The program takes about 10 MB to
/// start, read the template and refuse them.
constexpr int NamedInstances = 1'000;
constexpr double NamesLimit = 32;

/// A figure for each phase of the chain's life.
using Figures = std::array<double, std::size(Chain::Phases)>;

std::size_t IndexOf(std::string_view phase) {
    return std::ranges::find(Chain::Phases, phase) - std::begin(Chain::Phases);
}

/// What a run under callgrind does: it counts each phase by itself.
void Count(int objects) {
    const Chain chain(objects);
    chain.LiveThrough(Callgrind::Count);
}

/// The instructions of each phase, which unlike time do not depend on whether the scene fits in the cache.
Figures CountInstructions(int objects) {
    const std::vector<double> counts = Callgrind::Run("scene-bench", {Option, std::to_string(objects)},
                                                      {std::begin(Chain::Phases), std::end(Chain::Phases)});
    Figures figures;
    std::ranges::copy(counts, figures.begin());
    return figures;
}

/// Seconds of processor time in each phase, the fastest of a few rounds.
Figures Time(int objects) {
    const Chain chain(objects);
    Figures fastest;
    fastest.fill(1e300);
    for (int round = 0; round < TimedRounds; ++round)
        chain.LiveThrough([&](const char* phase, const std::function<void()>& work) {
            double& figure = fastest[IndexOf(phase)];
            figure = std::min(figure, ProcessorSeconds(work));
        });
    return fastest;
}

double CrowdInstructions(Crowd::Kind kind, int size) {
    return Callgrind::Run("scene-bench", {CrowdOption, std::to_string(static_cast<int>(kind)), std::to_string(size)},
                          {Work})
        .front();
}

double CrowdSeconds(Crowd::Kind kind, int size) {
    const Crowd crowd(kind, size);
    double seconds = 0;
    crowd.Work([&](const std::function<void()>& work) { seconds = ProcessorSeconds(work); });
    return seconds;
}

/// The most memory that a program of its own held at once, in megabytes.
double PeakMegabytes(const std::vector<std::string>& command) {
    return static_cast<double>(RunQuietly(command).ru_maxrss) / 1024;
}

} // namespace

/// usage: scene-bench
int main(int argc, char** argv) try {
    if (argc == 3 && std::string_view(argv[1]) == Option) {
        Count(std::stoi(argv[2]));
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == CrowdOption) {
        Crowd(static_cast<Crowd::Kind>(std::stoi(argv[2])), std::stoi(argv[3])).Work([](auto& work) {
            Callgrind::Count(Work, work);
        });
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == MemoryOption) {
        Crowd(Crowd::Kind::Names, NamedInstances).Work([](auto& work) { work(); });
        return 0;
    }
    // First, while this process is small: a child's peak counts what its parent held when it was started.
    const double namesMegabytes = PeakMegabytes({Host::Platform::ProgramFolder() + "/scene-bench", MemoryOption});
    const Figures fewSeconds = Time(FewObjects), manySeconds = Time(ManyObjects);
    const Figures few = CountInstructions(FewObjects), many = CountInstructions(ManyObjects);

    std::puts("A chain of instances, each hinged to the one before it and naming it, in its load, a first frame that\n"
              "makes one physics step, and its unload. Seconds of processor time, which a cache that holds all of\n"
              "the smaller scene flatters:");
    for (std::size_t i = 0; i < few.size(); ++i)
        std::printf("    %-12s %8.3f at %d objects, %8.3f at %d\n", Chain::Phases[i], fewSeconds[i], FewObjects,
                    manySeconds[i], ManyObjects);
    std::puts("Content with many of one thing, and seconds of processor time for its work:");
    for (const Case& c : Cases)
        std::printf("    %-32s %8.3f at %d, %8.3f at %d\n", c.what, CrowdSeconds(c.kind, c.few), c.few,
                    CrowdSeconds(c.kind, c.few * CrowdGrowth), c.few * CrowdGrowth);

    LimitTable table;
    for (std::size_t i = 0; i < few.size(); ++i)
        table.Add(std::string(Chain::Phases[i]) + ": instructions at 100,000 objects against 10,000", many[i] / few[i],
                  12, "times");
    for (const Case& c : Cases)
        table.Add(std::string(c.what) + ": instructions at " + std::to_string(CrowdGrowth) + " times as many",
                  CrowdInstructions(c.kind, c.few * CrowdGrowth) / CrowdInstructions(c.kind, c.few), CrowdLimit,
                  "times");
    table.Add("peak memory of 1,000 instances of a 1 MiB name", namesMegabytes, NamesLimit, "MB");
    return table.ExitCode();
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
