/*
 * Plays each scene at a small and a large size, prints processor seconds and contacts for both,
 * then holds the ratio of their instruction counts to a limit. Seconds are taken in this process,
 * while instructions come from running this program again under callgrind, with an option, a kind
 * and a size as arguments. That second run plays one scene and returns before any report is
 * printed.
 */
#include "physics/Heaps.h"
#include "support/Callgrind.h"
#include "support/LimitTable.h"
#include "support/Measure.h"

using namespace Korvan::Bench;

namespace {

constexpr const char* Option = "--under-callgrind";
constexpr const char* Play = "play";

struct Case {
    Heap::Kind kind;
    const char* what;
    /// What is measured of it, and what its size counts.
    const char* play;
    const char* items;
    int few, many;
    /// On the ratio of instructions: what the work grows by, with room for the logarithm of a search.
    double limit;
};

// The pile grows threefold and may cost 15 times the instructions, while the others grow fourfold
// and may cost 6 times.
constexpr Case Cases[] = {
    {Heap::Kind::Pile, "a pile", "0.1 s of play", "spheres", 100, 300, 15},
    {Heap::Kind::Spread, "bodies apart", "1 s of play", "spheres", 1'000, 4'000, 6},
    {Heap::Kind::Colliders, "colliders on one object", "the first frame", "colliders", 10'000, 40'000, 6},
    {Heap::Kind::Chain, "a chain from its free end", "0.1 s of play", "links", 800, 3'200, 6},
    {Heap::Kind::Pairs, "hinged bodies that touch", "0.1 s of play", "spheres", 800, 3'200, 6},
};

// The kind travels as its number and `main` casts it back. One name is asked for, so the answer
// holds one count.
double Instructions(Heap::Kind kind, int size) {
    return Callgrind::Run("physics-bench", {Option, std::to_string(static_cast<int>(kind)), std::to_string(size)},
                          {Play})
        .front();
}

/// Seconds of processor time, and the contacts that began.
std::pair<double, int> Time(Heap::Kind kind, int size) {
    const Heap heap(kind, size);
    double seconds = 0;
    // The heap is built before the clock starts, so only its play is timed.
    heap.Play([&](const std::function<void()>& play) { seconds = ProcessorSeconds(play); });
    return {seconds, heap.Contacts()};
}

} // namespace

/// usage: physics-bench
int main(int argc, char** argv) try {
    if (argc == 4 && std::string_view(argv[1]) == Option) {
        Heap(static_cast<Heap::Kind>(std::stoi(argv[2])), std::stoi(argv[3])).Play([](auto& play) {
            Callgrind::Count(Play, play);
        });
        return 0;
    }

    std::puts("Scenes that grow, and what their physics costs. Seconds of processor time, and the pairs of colliders\n"
              "that began to touch:");
    for (const Case& c : Cases)
        for (const int size : {c.few, c.many}) {
            const auto [seconds, contacts] = Time(c.kind, size);
            std::printf("    %-24s %-16s %6d %-9s %8.3f s %8d contacts\n", c.what, c.play, size, c.items, seconds,
                        contacts);
        }
    LimitTable table;
    // Work that grows exactly with size gives 4.00 for a scene that goes from 800 to 3,200.
    for (const Case& c : Cases)
        table.Add(std::string(c.what) + ": instructions at " + std::to_string(c.many) + " against " +
                      std::to_string(c.few),
                  Instructions(c.kind, c.many) / Instructions(c.kind, c.few), c.limit, "times");
    return table.ExitCode();
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
