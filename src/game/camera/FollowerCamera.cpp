/*
 * Carries the authored follow mode into a FollowerCamComp, whose offset and rotation are left for
 * FollowerCameraSystem::Awake to measure.
 */
#include "game/camera/FollowerCamera.h"

#include "host/content/Fields.h"

namespace KorvanGame::CameraSystems {

void FollowerCamSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("lookWhereTargetsLooks", lookWhereTargetsLooks);
}

void FollowerCamSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<FollowerCamComp>().lookWhereTargetsLooks = lookWhereTargetsLooks;
}

} // namespace KorvanGame::CameraSystems
