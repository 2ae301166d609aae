/*
 * Turns the contacts that relays have recorded into events on the listening entities, where they
 * stay until the next update.
 */
#include "bridge/systems/CollisionSystem.h"

#include "bridge/systems/RelayEvents.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

void CollisionSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(listeners, enterEvents, exitEvents);
}

void CollisionSystem::Awake() {
    // Counts the listeners present now, so those bound later get no room set aside.
    MakeRoomForEvents<OnCollisionEnterEventComp>(*world, listeners->NumberOfEntities());
    MakeRoomForEvents<OnCollisionExitEventComp>(*world, listeners->NumberOfEntities());
}

void CollisionSystem::Update() {
    // Old events go before new ones are delivered; the other way round, this would remove the
    // fresh ones as well.
    RemoveEvents(*enterEvents);
    RemoveEvents(*exitEvents);
    for (int i : *listeners) {
        // An entity whose relay is gone stays in the filter but gets no events.
        if (CollisionListenerMono* relay = listeners->Get1(i).listenerMono.Get()) {
            const Ecs::Entity entity = listeners->GetEntity(i);
            DeliverEvent<OnCollisionEnterEventComp>(entity, relay->onCollisionEnter,
                                                    &OnCollisionEnterEventComp::collisions);
            DeliverEvent<OnCollisionExitEventComp>(entity, relay->onCollisionExit,
                                                   &OnCollisionExitEventComp::collisions);
        }
    }
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
