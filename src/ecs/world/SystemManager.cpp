/*
 * Drives a list of systems through their phases, each phase being one pass in list order. Awake
 * fills the fields of all systems before it wakes the first active one. Update replaces the last
 * frame's event entities before any system runs, so an event's entity lasts at most from one
 * Update to the next. The world's OnDestroy event triggers the final pass.
 */
#include "ecs/world/SystemManager.h"

#include "ecs/world/FieldVisitor.h"

namespace Korvan::Ecs {
namespace {

class Injector final : public FieldVisitor {
public:
    Injector(World& world, const std::vector<Injection>& injections) : world(world), injections(injections) {}

private:
    Filter<>* VisitFilter(FilterType type) override { return &world.GetFilter(type); }

    void VisitShared(SharedField field) override {
        // Objects are tried in the order they were injected, and the first that fits wins; without
        // a match the field keeps its value.
        for (const Injection& injection : injections) {
            if (field.Offer(injection))
                return;
        }
    }

    World& world;
    const std::vector<Injection>& injections;
};

} // namespace

SystemManager::SystemManager(World* world)
    : world(world), onDestroyToken(this->world->OnDestroy.Subscribe([this] { OnDestroy(); })) {}

SystemManager::~SystemManager() {
    // The handler captures `this`, so it must not stay subscribed in a world that outlives the
    // manager.
    if (world)
        world->OnDestroy.Unsubscribe(onDestroyToken);
}

template <class Step>
void SystemManager::RunPass(Step step) {
    if (!world)
        throw NullReferenceError("The systems' world is gone");
    for (std::size_t i = 0, count = systems.size(); i < count; ++i) {
        step(*systems[i]);
        // An insertion shifts later positions, so going on could run one system twice.
        if (systems.size() != count)
            throw ChangedDuringIterationError("A system was added while the systems were running");
    }
}

void SystemManager::Awake() {
    HandleInjections();
    RunActive(&System::Awake);
}

void SystemManager::Update() {
    RenewEvents();
    RunPass([](System& system) {
        system.RunDueActions();
        // Read after the due actions, so one that switches the system off stops this very Update.
        if (system.active)
            system.Update();
    });
}

System& SystemManager::Insert(std::unique_ptr<System> system, int idx, int systemGroupFlags) {
    if (!system)
        throw NullReferenceError("There is no system to add");
    // The extra 1 permits appending: with 3 systems, 0 to 3 are valid.
    CheckIndex(idx, static_cast<int>(systems.size()) + 1);
    system->manager = this;
    system->world = world;
    system->groupFlags = systemGroupFlags;
    return **systems.insert(systems.begin() + idx, std::move(system));
}

void SystemManager::AddInjection(Injection injection) {
    for (const Injection& earlier : injections) {
        if (earlier.Type() == injection.Type())
            throw DuplicateKeyError("An object is already injected as " + NameOf(injection.Type()));
    }
    injections.push_back(injection);
}

void SystemManager::SetActive(int systemGroupFlags, bool active) {
    for (const auto& system : systems) {
        // One common bit is enough: flags 6 match a mask of 2.
        if ((system->groupFlags & systemGroupFlags) != 0)
            system->active = active;
    }
}

void SystemManager::HandleInjections() {
    Injector injector(*world, injections);
    RunPass([&](System& system) {
        system.Fields(injector);
        injector(system.world, system.manager);
    });
}

void SystemManager::RenewEvents() {
    for (const Entity entity : eventEntities)
        entity.Destroy();
    eventEntities.clear();

    // The swap leaves `createEvents` empty, so whatever is queued while these run waits for the
    // next Update.
    dueEvents.clear();
    dueEvents.swap(createEvents);
    for (const CreateEvent& create : dueEvents)
        eventEntities.push_back(create(*world));
}

void SystemManager::RunActive(void (System::*operation)()) {
    RunPass([=](System& system) {
        if (system.active)
            (system.*operation)();
    });
}

void SystemManager::OnDestroy() {
    RunPass([](System& system) { system.OnDestroy(); });
}

} // namespace Korvan::Ecs
