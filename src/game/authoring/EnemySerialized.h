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
    /// His strike triggers, which also show his reach: both are switched off once he is taken down. Either may be
    /// left out.
    Ref<SceneObject> leftTriggerObject, rightTriggerObject;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
