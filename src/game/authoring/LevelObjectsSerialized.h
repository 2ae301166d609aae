#pragma once

#include "bridge/SceneObjectEntity.h"
#include "game/authoring/MarkerSerialized.h"
#include "game/components/LevelObjectComps.h"

namespace KorvanGame::SerializedComponents {

/// Its object has a kinematic body and scale one: a web gives it a spring joint, and leaves it at that scale.
class PlatformSerialized final : public MarkerSerialized<PlatformComp> {};

/// Its object also carries a `TriggerSerialized`.
class HazardSerialized final : public MarkerSerialized<HazardComp> {};

class JointPlatformSerialized final : public Bridge::SerializedComponent {
public:
    Vec3 pivotLocalPos;
    Ref<SceneObject> gateObject;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

/// Its object also carries an `AnimatorSerialized`, for the handle.
class WebButtonSerialized final : public Bridge::SerializedComponent {
public:
    /// The gates.
    std::vector<Ref<Bridge::SceneObjectEntity>> actionSceneObjectEntities;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
