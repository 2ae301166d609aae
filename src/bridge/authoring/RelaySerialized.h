#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "host/physics/RigidBody.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

/// Gives the entity the events of the triggers on its object and below it.
class TriggerSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
};

/// Gives the entity the contact events of one body.
class CollisionListenerSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    /// If left empty, the first on the object or below it; there must be one.
    Host::Ref<Host::RigidBody> rigidBody;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
