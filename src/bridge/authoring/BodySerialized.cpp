/*
 * Passes a rigid body or a ragdoll on to the entity's component. The body is looked up at binding,
 * but the ragdoll is a stored field that `OnValidate` fills in if it is empty.
 */
#include "bridge/authoring/BodySerialized.h"

#include "ecs/world/World.h"
#include "host/content/Fields.h"
#include "host/scene/SceneObject.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

void RigidBodySerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    // Looks on this object only, not below it, and adds the component whatever the search finds.
    entity.AddComponent<RigidbodyComp>().sceneRigidbody = GetSceneObject().GetComponent<Host::RigidBody>();
}

void RagdollSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    entity.AddComponent<RagdollComp>().ragdollMono = ragdollMono;
}

void RagdollSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("ragdollMono", ragdollMono);
}

void RagdollSerialized::OnValidate() {
    if (!ragdollMono)
        ragdollMono = GetSceneObject().GetComponentInChildren<RagdollMono>();
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
