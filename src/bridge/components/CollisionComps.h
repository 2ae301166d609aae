#pragma once

#include "bridge/relays/CollisionListenerMono.h"
#include "ecs/storage/ComponentMarkers.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// Has `CollisionSystem` deliver the relay's reports to the entity. Removing it destroys the relay.
struct CollisionListenerComp : Ecs::IComponentCustomReset<CollisionListenerComp> {
    Host::Ref<CollisionListenerMono> listenerMono;

    static void CustomReset(CollisionListenerComp& comp);
};

/// An event lasts from one update of `CollisionSystem` to the next, so every other system sees it exactly once.
template <class Event>
struct CollisionEvent : Ecs::IComponentCustomReset<Event> {
    /// In order of arrival.
    std::vector<Host::Collision> collisions;

    static void CustomReset(CollisionEvent& comp) { comp.collisions.clear(); }
};

struct OnCollisionEnterEventComp : CollisionEvent<OnCollisionEnterEventComp> {};
struct OnCollisionExitEventComp : CollisionEvent<OnCollisionExitEventComp> {};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
