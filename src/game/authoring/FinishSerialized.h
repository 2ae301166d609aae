#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/components/FinishComps.h"

namespace KorvanGame::SerializedComponents {

/// Its object also carries a `TriggerSerialized`, and an `AnimatorSerialized` with the hostage's animator.
class FinishSerialized final : public Bridge::SerializedComponent {
public:
    Ref<Transform> cameraLookAtTransform;
    Ref<Transform> landingTransform;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

/// On the main camera.
class FinishCameraMovementSerialized final : public Bridge::SerializedComponent {
public:
    Vec3 positionOffset;
    Quat destRotation;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
