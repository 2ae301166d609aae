#include "scene/Chain.h"
#include "support/Callgrind.h"
#include "support/LimitTable.h"

#include <algorithm>
#include <array>
#include <ctime>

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
