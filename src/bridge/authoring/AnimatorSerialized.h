#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "bridge/components/AnimatorComp.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

class AnimatorSerialized final : public SerializedComponent {
public:
    void AddComponent(Ecs::Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    /// If left empty, the first on the object or below it.
    Host::Ref<Host::Animator> animator;
    /// Puts an `IKListenerMono` beside the animator.
    bool listenIk = false;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
