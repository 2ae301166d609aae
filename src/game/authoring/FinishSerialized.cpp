/*
 * Hands authored finish settings to an entity: Fields reads them from content, and AddComponent
 * copies them into the runtime component.
 */
#include "game/authoring/FinishSerialized.h"

#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {

void FinishSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Required("cameraLookAtTransform", cameraLookAtTransform);
    visit.Required("landingTransform", landingTransform);
}

void FinishSerialized::AddComponent(Entity entity, Ecs::World&) {
    // The braces fill FinishComp by position, so the three values must stay in its field order.
    // The particle systems are gathered once, here; one parented to the object afterwards is not
    // in the list.
    entity.AddComponent<FinishComp>() = {cameraLookAtTransform, landingTransform,
                                         GetSceneObject().GetComponentsInChildren<Host::ParticleSystem>()};
}

void FinishCameraMovementSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("positionOffset", positionOffset);
    visit("destRotation", destRotation);
}

void FinishCameraMovementSerialized::AddComponent(Entity entity, Ecs::World&) {
    FinishCameraMovementComp& move = entity.AddComponent<FinishCameraMovementComp>();
    move.positionOffset = positionOffset;
    move.destRotation = destRotation;
}

} // namespace KorvanGame::SerializedComponents
