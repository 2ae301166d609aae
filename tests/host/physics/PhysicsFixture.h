/*
 * Gives the physics tests their scene helpers and a record of callbacks. A `Witness` on an object
 * adds a line to a list shared by the whole run, so the order of lines is the order of callbacks
 * across all witnesses. `TakeNotes` hands that list over and leaves it empty, so each call tells
 * what happened since the last.
 */
#pragma once

#include "host/content/ComponentTypes.h"
#include "host/physics/Joints.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsListener.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Behaviour.h"
#include "support/Near.h"
#include "support/TestRun.h"

#include <functional>

/// Runs a test's code in the frame's `Update`, as game code would.
struct EveryFrame final : Host::Behaviour {
    std::function<void()> action;

    void Update() override { action(); }
};

/// Writes each physics callback down as "own enter other".
struct Witness final : Host::Behaviour, Host::TriggerListener, Host::CollisionListener {
    // A type of its own, so that `RunLocal` has a key for these notes that no other list of
    // strings shares.
    struct Notes : std::vector<std::string> {};

    std::function<void(Host::Collider&)> onEnter = [](Host::Collider&) {};
    Host::Collision lastBegun;

    void OnTriggerEnter(Host::Collider& other) override {
        Note("enter", other);
        onEnter(other);
    }
    void OnTriggerExit(Host::Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Host::Collision& collision) override {
        Note("begin", *collision.collider);
        lastBegun = collision;
    }
    void OnCollisionExit(const Host::Collision& collision) override { Note("end", *collision.collider); }

    void Note(const std::string& what, const Host::Collider& other) const {
        Host::RunLocal<Notes>().push_back(GetSceneObject().Name() + " " + what + " " + other.GetSceneObject().Name());
    }
};

struct PhysicsFixture : testing::Test, TestRun {
    // Scenes name `Witness` in their JSON, so it has to be registered. `EveryFrame` is added from
    // code.
    PhysicsFixture() : TestRun([](Host::ComponentTypes& types) { types.Add<Witness>(); }) {}

    template <class T>
    static T& On(std::string_view name) {
        // The object must have a `T`: the result is dereferenced unchecked.
        return *Find(name).GetComponent<T>();
    }
    static Host::RigidBody& BodyOf(std::string_view name) { return On<Host::RigidBody>(name); }
    static Host::Transform& TransformOf(std::string_view name) { return Find(name).GetTransform(); }

    static EveryFrame& EachFrame(std::function<void()> action) {
        auto& behaviour = Host::CreateObject("Script").AddComponent<EveryFrame>();
        // Has to be set before the first `Update`, as calling an empty `std::function` throws.
        behaviour.action = std::move(action);
        return behaviour;
    }
    static std::vector<std::string> TakeNotes() { return std::exchange(Host::RunLocal<Witness::Notes>(), {}); }

    /// Its top is at y = 0.
    static inline const std::string Floor = R"({"name": "Floor", "layer": "Ground", "position": [0, -0.05, 0],
        "components": {"BoxCollider": {"size": [60, 0.1, 20]}}},)";
};
