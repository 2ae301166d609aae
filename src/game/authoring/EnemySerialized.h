#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/components/EnemyComp.h"

namespace KorvanGame::SerializedComponents {

/// Its object also carries an `AnimatorSerialized`, and a `TriggerSerialized` for the attack triggers.
class EnemySerialized final : public Bridge::SerializedComponent {
public:
    Ref<Host::RigidBody> headRb;
    /// True to face right.
    bool isLeftOrRight = false;
    /// For the author's own reference.
    Ref<SceneObject> leftTriggerObject, rightTriggerObject;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
