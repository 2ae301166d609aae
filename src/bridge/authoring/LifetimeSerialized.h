/*
 * Authoring behaviours that limit how long an entity lives, by time or by the camera's view.
 */
#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "bridge/components/LifetimeComps.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

// The time runs from the binding, as that is when the component is added.
class DestroyLaterSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;

    /// Seconds.
    float lifeTime = 0;
};

class DestroyOutOfScreenSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;

    // A larger box keeps the entity longer after its position has left the view.
    Host::Vec3 boundSize;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
