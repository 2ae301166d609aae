#include "game/templates/periodic/PeriodicTransformationSystem.h"

using namespace Host;
using namespace KorvanGame::Templates::PeriodicMovement;

namespace {

/// How far from its start to its end the mover is in this frame. Its timer then moves on to the next.
float Advance(auto& mover) {
    if (mover.timer.Duration() <= 0)
        return 0;
    const float share = mover.easingFunction(mover.timer.NormalizedTimePingPong());
    mover.timer.UpdateLooped(Korvan::Ecs::DTime::deltaTime);
    return share;
}

} // namespace

void PeriodicTransformationSystem::Update() {
    for (int i : *translateFilter) {
        PeriodicTranslateComp& mover = translateFilter->Get2(i);
        translateFilter->Get1(i).transform->SetLocalPosition(Lerp(mover.startPos, mover.endPos, Advance(mover)));
    }
    for (int i : *rotationFilter) {
        PeriodicRotateComp& mover = rotationFilter->Get2(i);
        const Quat swing = Euler(Advance(mover) * mover.deltaRotation);
        rotationFilter->Get1(i).transform->SetLocalRotation(swing * mover.startRotation);
    }
}
