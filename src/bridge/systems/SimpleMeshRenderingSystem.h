#pragma once

#include "bridge/components/SimpleMeshRendererComp.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Draws every `SimpleMeshRendererComp` through the main camera, except while Space is held.
class SimpleMeshRenderingSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    Ecs::Filter<SimpleMeshRendererComp>* meshFilter = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
