#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "bridge/components/RagdollComp.h"
#include "bridge/components/RigidbodyComp.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

/// Takes the body on its own object.
class RigidBodySerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
};

class RagdollSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    /// If left empty, the first on the object or below it.
    Host::Ref<RagdollMono> ragdollMono;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
