#pragma once

#include "ecs/world/Injection.h"
#include "ecs/world/System.h"
#include "ecs/world/World.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvan::Ecs {

/// Owns the systems of one world and runs them in order. Add systems and inject objects, call Awake and Start once,
/// then the three updates as they fall due. An error ends the pass that it is raised in and reaches the caller.
///
/// The manager and its world may be dropped in either order. Systems get OnDestroy only from World::Destroy, and a
/// pass without the world raises NullReferenceError.
class SystemManager {
public:
    explicit SystemManager(World* world);
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;
    ~SystemManager();

    /// Appends a system. One added after Awake is neither filled nor woken, and adding one during a pass ends that
    /// pass with ChangedDuringIterationError.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system, int systemGroupFlags) {
        return InsertSystem(std::move(system), static_cast<int>(systems.size()), systemGroupFlags);
    }

    /// Appends a default-constructed T.
    template <class T>
    T& AddSystem(int systemGroupFlags) {
        return static_cast<T&>(AddSystem(std::unique_ptr<System>(new T()), systemGroupFlags));
    }

    /// `idx` runs from 0 to the number of systems.
    template <class T>
    T& InsertSystem(std::unique_ptr<T> system, int idx, int systemGroupFlags) {
        return static_cast<T&>(Insert(std::move(system), idx, systemGroupFlags));
    }

    /// Lends an object to the systems, under the type T. A field gets the first object injected under its own type or
    /// one derived from it. Raises DuplicateKeyError if T is taken.
    template <class T>
    void Inject(T* o) {
        AddInjection(Injection(o));
    }

    /// The next Update begins by creating an entity that carries `t`, and the one after by destroying it.
    template <class T>
    void SendEvent(T t) {
        createEvents.push_back([t = std::move(t)](World& eventWorld) mutable {
            const Entity entity = eventWorld.NewEntity();
            entity.AddComponent<T>() = std::move(t);
            return entity;
        });
    }

    /// These switch the systems whose group flags share a bit with the argument, so never those of group 0.
    void EnableSystems(int singleFlag) { SetActive(singleFlag, true); }
    void DisableSystems(int systemGroupFlags) { SetActive(systemGroupFlags, false); }

    /// Fills the fields of all systems, then wakes the active ones.
    void Awake();
    void Start() { RunActive(&System::Start); }
    void FixedUpdate() { RunActive(&System::FixedUpdate); }
    /// Renews the event entities; then each system runs its due actions and, if it is active, its Update.
    void Update();
    void LateUpdate() { RunActive(&System::LateUpdate); }

    /// In run order.
    const std::vector<std::unique_ptr<System>>& Systems() const { return systems; }

private:
    using CreateEvent = std::function<Entity(World&)>;

    System& Insert(std::unique_ptr<System> system, int idx, int systemGroupFlags);
    void AddInjection(Injection injection);
    void SetActive(int systemGroupFlags, bool active);
    void HandleInjections();
    void RenewEvents();
    void RunActive(void (System::*operation)());
    void OnDestroy();

    template <class Step>
    void RunPass(Step step);

    const WorldRef world;
    const int onDestroyToken;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<Injection> injections;
    std::vector<CreateEvent> createEvents;
    /// The events being created, kept apart from those that are sent meanwhile.
    std::vector<CreateEvent> dueEvents;
    std::vector<Entity> eventEntities;
};

template <class T>
void System::SendEvent(T t) {
    if (!manager)
        throw NullReferenceError("A system needs a manager to send events");
    manager->SendEvent(std::move(t));
}

} // namespace Korvan::Ecs
