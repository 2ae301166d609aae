#include "bridge/systems/CallLaterSystem.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

using namespace Ecs;

void CallLaterSystem::Fields(FieldVisitor& visit) {
    visit(callLaterFilter);
}

void CallLaterSystem::Update() {
    for (int i : *callLaterFilter) {
        // An earlier action may have emptied this row, and handed its slot to another entity.
        const Entity entity = callLaterFilter->GetEntity(i);
        if (!entity.HasComponent<CallLaterComp>())
            continue;
        CallLaterComp& call = entity.GetComponent<CallLaterComp>();
        if (call.timer > 0) {
            call.timer -= DTime::deltaTime;
            continue;
        }
        // The action runs from outside the pool, where it can neither be moved nor reset meanwhile.
        if (const auto action = std::exchange(call.action, nullptr))
            action(entity);
        entity.RemoveComponent<CallLaterComp>();
    }
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
