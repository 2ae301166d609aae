/*
 * Turns what trigger relays have recorded into enter and exit events on their entities, clearing
 * the previous events first.
 */
#include "bridge/systems/TriggerSystem.h"

#include "bridge/systems/RelayEvents.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

void TriggerSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(triggers, triggerEnteredEvents, triggerExitEvents);
}

void TriggerSystem::Awake() {
    // Makes room for the triggers that exist at this point, one event of each kind apiece.
    MakeRoomForEvents<TriggerEnteredEventComp>(*world, triggers->NumberOfEntities());
    MakeRoomForEvents<TriggerExitEventComp>(*world, triggers->NumberOfEntities());
}

void TriggerSystem::Update() {
    RemoveEvents(*triggerEnteredEvents);
    RemoveEvents(*triggerExitEvents);
    for (int i : *triggers) {
        if (TriggerMono* relay = triggers->Get1(i).triggerMono.Get()) {
            const Ecs::Entity entity = triggers->GetEntity(i);
            // Delivery copies the list and empties the relay's. A collider that came and went
            // between two updates appears in both events.
            DeliverEvent<TriggerEnteredEventComp>(entity, relay->enteredColliders, &TriggerEnteredEventComp::colliders);
            DeliverEvent<TriggerExitEventComp>(entity, relay->exitedColliders, &TriggerExitEventComp::colliders);
        }
    }
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
