#pragma once

#include "bridge/components/LifetimeComps.h"
#include "ecs/Ecs.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

/// Counts `CallLaterComp`s down and runs them. An action may change the world in any way.
class CallLaterSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    Ecs::Filter<CallLaterComp>* callLaterFilter = nullptr;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
