/*
 * Generates a scene of a given kind and size as JSON in a temporary folder, then plays a fixed
 * number of steps of it. The constructor writes the file once, and each `Play` loads it into a new
 * engine. The steps are handed to the caller as a function, so that the caller can measure them
 * without the start and the loading. `Tally` components count the touches meanwhile, and `Play`
 * turns their count into pairs.
 */
#include "physics/Heaps.h"

#include "host/Engine.h"
#include "host/content/ComponentTypes.h"
#include "host/content/Content.h"
#include "host/core/Time.h"
#include "host/physics/PhysicsListener.h"
#include "host/scene/Behaviour.h"
#include "support/FirstError.h"

#include <cmath>
#include <fstream>
#include <sstream>

using namespace Host;

namespace Korvan::Bench {
namespace {

/// Counts the touches that begin, as a listener of a level would take them.
struct Tally final : Behaviour, CollisionListener {
    // One count for all the tallies, which `Play` reads once the steps are done.
    struct Count {
        int value = 0;
    };

    void OnCollisionEnter(const Collision&) override { ++RunLocal<Count>().value; }
};

std::string Sphere(Vec3 position) {
    std::ostringstream object;
    object << R"({"name": "Sphere", "position": [)" << position.x << ", " << position.y << ", " << position.z
           << R"(], "components": {"RigidBody": {}, "SphereCollider": {}, "Tally": {}}})";
    return object.str();
}

/// All within a cube of 0.6, so that spheres of 1 across overlap all others.
std::string Pile(int size) {
    // The smallest cubic grid with room for all: 100 spheres need a side of 5, as 4 would hold
    // just 64, and then stand 0.12 apart.
    const int side = static_cast<int>(std::ceil(std::cbrt(size)));
    const float spacing = 0.6f / static_cast<float>(side);
    std::string objects;
    for (int i = 0; i < size; ++i) {
        // Integer divisions count along x first, then y, then z: with a side of 5, sphere 37 has
        // the place 2, 2, 1.
        const Vec3 place(i % side, i / side % side, i / (side * side));
        objects += (i > 0 ? ",\n" : "") + Sphere(Vec3(0, 5, 0) + place * spacing);
    }
    return objects;
}

std::string Spread(int size) {
    constexpr int Row = 40;
    std::string objects;
    for (int i = 0; i < size; ++i)
        objects += (i > 0 ? ",\n" : "") + Sphere(Vec3(i % Row, i / Row, 0) * 3.0f);
    return objects;
}

std::string Colliders(int size) {
    std::string boxes;
    for (int i = 0; i < size; ++i)
        boxes += (i > 0 ? ", " : "") + std::string(R"({"center": [)") + std::to_string(i - size / 2) + ", 0, 0]}";
    return R"({"name": "Row", "components": {"BoxCollider": [)" + boxes + "]}},\n" + Sphere({0, 1.6f, 0});
}

std::string Chain(int size) {
    std::ostringstream objects;
    for (int i = 0; i < size; ++i) {
        const bool last = i + 1 == size;
        // With a size of 3 the links hang at -3, -2 and -1, and the last one is fixed to the
        // anchor. A link names a body that comes later in the file. The comma can follow every
        // link, because the anchor is listed after them.
        objects << R"({"name": "Link )" << i << R"(", "position": [0, )" << i - size << R"(, 0], "components": {)"
                << R"("RigidBody": {}, ")" << (last ? "FixedJoint" : "HingeJoint") << R"(": {"connectedBody": ")"
                << (last ? "Anchor" : "Link " + std::to_string(i + 1)) << "\"}}},\n";
    }
    objects << R"({"name": "Anchor", "components": {"RigidBody": {"isKinematic": true}}})";
    return objects.str();
}

std::string Pairs(int size) {
    constexpr int Row = 40;
    std::string objects;
    for (int i = 0; i < size; ++i) {
        // Neighbours in a row are 0.8 apart and overlap, being 1 across; the next but one is 1.6
        // away and the next row 3, so neither touches.
        const Vec3 place(i % Row * 0.8f, i / Row * 3.0f, 0);
        std::ostringstream object;
        object << R"({"name": "Swing", "position": [)" << place.x << ", " << place.y
               << R"(, 0], "components": {"RigidBody": {}, "SphereCollider": {}, "HingeJoint": {}, "Tally": {}}})";
        objects += (i > 0 ? ",\n" : "") + object.str();
    }
    return objects;
}

/// A pile's touches change in every step, and falling bodies soon leave their leaves in the tree. A chain and pairs
/// cost the same in each step.
int Steps(Heap::Kind kind) {
    switch (kind) {
    case Heap::Kind::Pile:
        return 5;
    case Heap::Kind::Spread:
        return 50;
    case Heap::Kind::Colliders:
        return 1;
    case Heap::Kind::Chain:
    case Heap::Kind::Pairs:
        return 5;
    }
    // For a value outside the named kinds, which the type allows.
    return 1;
}

} // namespace

Heap::Heap(Kind kind, int size) : kind(kind) {
    // The last branch takes whatever is left, so a new kind needs a branch of its own here, or it
    // would get the scene of pairs.
    const std::string objects = kind == Kind::Pile        ? Pile(size)
                                : kind == Kind::Spread    ? Spread(size)
                                : kind == Kind::Colliders ? Colliders(size)
                                : kind == Kind::Chain     ? Chain(size)
                                                          : Pairs(size);
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before any `Play`.
    std::ofstream(folder.Path() + "/heap.json") << R"({"objects": [)" << objects << "]}";
}

void Heap::Play(const std::function<void(const std::function<void()>& play)>& around) const {
    // Made before the engine, so that it is there for errors from the start and the loading.
    const FirstError errors;
    Engine engine({.registerComponents = [](ComponentTypes& types) { types.Add<Tally>(); }});
    Content::Current().folder = folder.Path();
    if (!engine.LoadScene("heap.json"))
        throw std::runtime_error(errors.Text());
    // The function handed over refers to this call's engine, so `around` must call it before it
    // returns and must not keep it.
    around([&] {
        for (int step = 0; step < Steps(kind); ++step)
            engine.Step(Time::FixedDeltaTime);
    });
    errors.Raise();
    // Both spheres of a touching pair carry a `Tally`, so their touch is counted twice: three
    // spheres that all touch give 6, which is 3 pairs.
    contacts = RunLocal<Tally::Count>().value / 2;
}

} // namespace Korvan::Bench
