#pragma once

#include "bridge/components/ParentComps.h"
#include "bridge/components/TransformComp.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Places entities relative to their parents, and destroys the orphans.
class ParentSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    Ecs::Filter<ParentComp, TransformComp>* parentFilter = nullptr;
    Ecs::Filter<ParentTransformComp, TransformComp>* parentTransformFilter = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
