#pragma once

#include "bridge/components/TransformComp.h"
#include "ecs/Ecs.h"
#include "tween/TweenComp.h"

namespace Korvan::Tween {

/// Plays the chains of bound entities: those in world space first, then the local ones.
class TweenSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Update() override;

private:
    static void UpdateTween(Ecs::Entity entity, bool isLocal);

    Ecs::Filter<Bridge::TransformComp, TweenComp>::Exclude<LocalTweenComp>* tweenFilter = nullptr;
    Ecs::Filter<Bridge::TransformComp, TweenComp, LocalTweenComp>* tweenLocalFilter = nullptr;
};

} // namespace Korvan::Tween
