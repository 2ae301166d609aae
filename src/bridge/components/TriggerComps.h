#pragma once

#include "bridge/relays/TriggerMono.h"
#include "ecs/storage/ComponentMarkers.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// Has `TriggerSystem` deliver the relay's reports to the entity. Removing it destroys the relay.
struct TriggerComp : Ecs::IComponentCustomReset<TriggerComp> {
    Host::Ref<TriggerMono> triggerMono;

    static void CustomReset(TriggerComp& comp);
};

/// An event lasts from one update of `TriggerSystem` to the next, so every other system sees it exactly once.
template <class Event>
struct TriggerEvent : Ecs::IComponentCustomCreate<Event>, Ecs::IComponentCustomReset<Event> {
    /// In order of arrival. One may have been destroyed since.
    std::vector<Host::Ref<Host::Collider>> colliders;

    static void CustomCreate(TriggerEvent& comp) { comp.colliders.reserve(UsualReportCount); }
    static void CustomReset(TriggerEvent& comp) { comp.colliders.clear(); }
};

struct TriggerEnteredEventComp : TriggerEvent<TriggerEnteredEventComp> {};
struct TriggerExitEventComp : TriggerEvent<TriggerExitEventComp> {};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
