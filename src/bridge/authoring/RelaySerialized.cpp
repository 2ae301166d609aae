/*
 * Puts relays on scene objects and refers to them from the entity's components, so that physics
 * events can find the entity. The trigger relay sits on this object, and triggers below it get
 * forwarders where no body here gathers their events. The contact relay sits on the chosen body's
 * object, which may be a child.
 */
#include "bridge/authoring/RelaySerialized.h"

#include "bridge/components/CollisionComps.h"
#include "bridge/components/TriggerComps.h"
#include "ecs/world/World.h"
#include "host/content/Fields.h"
#include "host/scene/SceneObject.h"

#include <stdexcept>

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

using namespace Host;

void TriggerSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    SceneObject& object = GetSceneObject();
    TriggerMono& relay = object.AddComponent<TriggerMono>();
    entity.AddComponent<TriggerComp>().triggerMono = relay;

    // A body hears of all the triggers below it by itself.
    if (object.GetComponent<RigidBody>())
        return;
    object.ForEachComponentInChildren<Collider>([&](Collider& collider) {
        // The search includes this object, which has the relay already and needs no forwarder to
        // it.
        if (&collider.GetSceneObject() != &object && collider.IsTrigger())
            collider.GetSceneObject().AddComponent<TriggerChildMono>().triggerMono = relay;
    });
}

void CollisionListenerSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    CollisionListenerMono& relay = rigidBody->GetSceneObject().AddComponent<CollisionListenerMono>();
    entity.AddComponent<CollisionListenerComp>().listenerMono = relay;
}

void CollisionListenerSerialized::Fields(FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("rigidBody", rigidBody);
}

void CollisionListenerSerialized::OnValidate() {
    if (!rigidBody)
        rigidBody = GetSceneObject().GetComponentInChildren<RigidBody>();
    // `AddComponent` relies on the body, so a missing one is reported here, after the search has
    // failed. With `add` cleared the binding skips this behaviour, and no body is needed.
    if (add && !rigidBody)
        throw std::invalid_argument("there is no rigid body to listen to");
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
