/*
 * Writes a chain as content files when constructed, then loads, steps and unloads it in a fresh
 * engine on each call of `LiveThrough`. The files hold a template for a link and a scene that
 * places its instances, and their folder is handed to the engine's content before the first load.
 * The phases share one engine, so `around` has to run the work it is given, in order.
 */
#include "scene/Chain.h"

#include "host/Engine.h"
#include "host/content/ComponentTypes.h"
#include "host/content/Content.h"
#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/scene/Behaviour.h"
#include "support/FirstError.h"

#include <fstream>

using namespace Host;

namespace Korvan::Bench {
namespace {

/// Keeps what a behaviour of a level keeps: a part of its own and something of another object.
struct Follower final : Behaviour {
    Ref<Transform> weight, leader;

    void Fields(FieldVisitor& visit) override {
        visit("weight", weight);
        visit("leader", leader);
    }
};

} // namespace

Chain::Chain(int objects) {
    std::ofstream(folder.Path() + "/link.json") << R"({"name": "Link",
        "components": {"RigidBody": {"mass": 0.1}, "HingeJoint": {"axis": [0, 0, 1], "anchor": [-0.5, 0, 0]},
                       "Follower": {"weight": "Weight"}},
        "children": [{"name": "Weight", "position": [0, -0.5, 0]}]})";
    std::ofstream scene(folder.Path() + "/chain.json");
    // About the middle of the world, which holds 65,536 links side by side.
    const int first = -objects / 4;
    scene << R"({"objects": [{"name": "Link0", "position": [)" << first
          << R"(, 0, 0], "components": {"RigidBody": {"isKinematic": true}}, "children": [{"name": "Weight"}]})";
    // Each link is two objects, itself and its weight, hence half as many links. The first is
    // written above, kinematic and without a joint, because it has no predecessor.
    for (int link = 1; link < objects / 2; ++link) {
        const std::string before = "Link" + std::to_string(link - 1);
        scene << ",\n{\"template\": \"link.json\", \"name\": \"Link" << link << "\", \"position\": [" << first + link
              << ", 0, 0], \"components\": {\"HingeJoint\": {\"connectedBody\": \"" << before
              << "\"}, \"Follower\": {\"leader\": \"" << before << "/Weight\"}}}";
    }
    scene << "]}";
    std::ofstream(folder.Path() + "/empty.json") << R"({"objects": []})";
}

void Chain::LiveThrough(const Around& around) const {
    // Declared before the engine, so it is destroyed after it and also takes what the engine logs
    // while starting.
    const FirstError errors;
    Engine engine({.registerComponents = [](ComponentTypes& types) { types.Add<Follower>(); }});
    Content::Current().folder = folder.Path();
    around(Phases[0], [&] { engine.LoadScene("chain.json"); });
    around(Phases[1], [&] { engine.Step(Time::FixedDeltaTime); });
    // The next frame frees what the load destroyed.
    around(Phases[2], [&] {
        engine.LoadScene("empty.json");
        engine.Step(Time::FixedDeltaTime);
    });
    errors.Raise();
}

} // namespace Korvan::Bench
