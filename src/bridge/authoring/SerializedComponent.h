#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Entity.h"
#include "lib/core/KorvanMono.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

/// The base of the authoring behaviours, which turn the values in a scene file into an entity's components.
class SerializedComponent : public KorvanLib::KorvanMono {
public:
    /// Called when the object is bound, whether this is enabled or not. The entity has its `TransformComp`, and every
    /// binding of the same batch has its entity.
    virtual void AddComponent(Ecs::Entity entity, Ecs::World& world) = 0;

    /// A subclass with fields of its own calls this first.
    void Fields(Host::FieldVisitor& visit) override;

    /// Cleared, this behaviour contributes nothing.
    bool add = true;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
