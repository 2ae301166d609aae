#include "host/Engine.h"
#include "host/content/ComponentTypes.h"
#include "host/content/Content.h"
#include "host/content/Fields.h"
#include "host/core/Log.h"
#include "host/core/ScratchFolder.h"
#include "host/scene/Behaviour.h"
#include "support/LimitTable.h"

#include <ctime>
#include <fstream>
#include <optional>

using namespace Host;
using namespace Korvan::Bench;

namespace {

constexpr int FewObjects = 10'000;
constexpr int ManyObjects = 100'000;
/// Only the fastest of these counts, so that the ratios hold on a machine that is busy with other things.
constexpr int Rounds = 3;

/// Keeps what a behaviour of a level keeps: a part of its own and something of another object.
struct Follower final : Behaviour {
    Ref<Transform> weight, leader;

    void Fields(FieldVisitor& visit) override {
        visit("weight", weight);
        visit("leader", leader);
    }
};

/// A chain of instances, each of two objects. Each is hinged to the one before it, and names its weight.
void WriteChain(const std::string& folder, int objects) {
    std::ofstream(folder + "/link.json") << R"({"name": "Link",
        "components": {"RigidBody": {"mass": 0.1}, "HingeJoint": {"axis": [0, 0, 1], "anchor": [-0.5, 0, 0]},
                       "Follower": {"weight": "Weight"}},
        "children": [{"name": "Weight", "position": [0, -0.5, 0]}]})";
    std::ofstream scene(folder + "/chain.json");
    scene << R"({"objects": [{"name": "Link0", "components": {"RigidBody": {"isKinematic": true}},
        "children": [{"name": "Weight"}]})";
    for (int link = 1; link < objects / 2; ++link) {
        const std::string before = "Link" + std::to_string(link - 1);
        scene << ",\n{\"template\": \"link.json\", \"name\": \"Link" << link << "\", \"position\": [" << link
              << ", 0, 0], \"components\": {\"HingeJoint\": {\"connectedBody\": \"" << before
              << "\"}, \"Follower\": {\"leader\": \"" << before << "/Weight\"}}}";
    }
    scene << "]}";
    std::ofstream(folder + "/empty.json") << R"({"objects": []})";
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Seconds of processor time, the fastest of all rounds.
struct Costs {
    double load = 1e300, firstFrame = 1e300, unload = 1e300;
};

Costs Measure(int objects) {
    const ScratchFolder folder;
    WriteChain(folder.Path(), objects);
    std::string firstError;
    const Log::Redirection redirection([&](Log::Level kind, std::string_view message) {
        if (kind == Log::Level::Error && firstError.empty())
            firstError = message;
    });
    Costs best;
    const auto time = [](double& fastest, auto&& work) {
        const double start = ProcessorSeconds();
        work();
        fastest = std::min(fastest, ProcessorSeconds() - start);
    };
    for (int round = 0; round < Rounds; ++round) {
        std::optional<Engine> engine(std::in_place,
                                     EngineSettings{
                                         .registerComponents = [](ComponentTypes& types) { types.Add<Follower>(); },
                                     });
        Content::Current().folder = folder.Path();
        time(best.load, [&] { engine->LoadScene("chain.json"); });
        time(best.firstFrame, [&] { engine->Step(1.0f / 60); });
        // The next frame frees what the load of another scene destroyed.
        time(best.unload, [&] {
            engine->LoadScene("empty.json");
            engine->Step(1.0f / 60);
        });
        if (!firstError.empty())
            throw std::runtime_error(firstError);
    }
    return best;
}

} // namespace

int main() try {
    const Costs few = Measure(FewObjects), many = Measure(ManyObjects);
    std::puts("A chain of instances, each hinged to the one before it and naming it. Seconds of processor time:");
    for (const auto& [objects, costs] : {std::pair(FewObjects, few), std::pair(ManyObjects, many)})
        std::printf("%7d objects: load %.3f, first frame %.3f, unload %.3f\n", objects, costs.load, costs.firstFrame,
                    costs.unload);
    LimitTable table;
    const auto add = [&](const char* what, double Costs::*phase) {
        table.Add(std::string(what) + ", 100,000 objects against 10,000", many.*phase / few.*phase, 12, "times");
    };
    add("load", &Costs::load);
    add("first frame", &Costs::firstFrame);
    add("unload", &Costs::unload);
    return table.ExitCode();
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
