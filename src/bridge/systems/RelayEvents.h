#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Filter.h"

#include <algorithm>

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Leaves the pool a free event for each relay, so that the first touches of a level allocate nothing.
template <class Event>
void MakeRoomForEvents(Ecs::World& world, int relayCount) {
    Ecs::ComponentPool<Event>& pool = world.GetComponentPool<Event>();
    std::vector<int> slots(relayCount);
    std::ranges::generate(slots, [&] { return pool.NewComponent(); });
    for (const int slot : slots)
        pool.RecycleComp(slot);
}

template <class Event>
void RemoveEvents(Ecs::Filter<Event>& events) {
    for (int i : events)
        events.GetEntity(i).template RemoveComponent<Event>();
}

/// Moves a relay's reports, if it has any, into a list of a new event on the entity. Both lists keep their room.
template <class Event, class Report>
void DeliverEvent(Ecs::Entity entity, std::vector<Report>& reports, auto eventList) {
    if (reports.empty())
        return;
    entity.AddComponent<Event>().*eventList = reports;
    reports.clear();
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
