#pragma once

#include "ecs/storage/ComponentMarkers.h"
#include "tween/Tween.h"

#include <memory>
#include <vector>

namespace Korvan::Tween {

/// The entity's chains work on its local pose. It leaves with the `TweenComp`.
struct LocalTweenComp : Ecs::IComponentIgnoreData {};

/// All the chains that play on one entity, on one clock.
struct TweenComp : Ecs::IComponentCustomCreate<TweenComp>, Ecs::IComponentCustomReset<TweenComp> {
    /// Shared, so that a step can be held through a completion that destroys its entity.
    using Step = std::shared_ptr<Tween>;

    /// Steps that start together keep the order they were built in.
    std::vector<Step> tweensSortedByStartTime;
    /// In the order they started.
    std::vector<Step> activeTweens;
    /// Seconds since the first chain began.
    float time = 0;
    /// The component leaves once the clock is past this.
    float totalTweenDuration = 0;
    /// The next step to start.
    int tweenStartIdx = 0;
    Ecs::Entity owner;

    /// Takes a chain that lasts at least `duration`, and shifts its times so that it begins now.
    void Join(const std::vector<Step>& chain, float duration);

    /// Runs the completions of the steps that have not started, until one destroys the entity. The pose, the clock and
    /// the steps stay as they are.
    void ForceComplete(Ecs::Entity entity) const;

    static void CustomCreate(TweenComp& comp);
    static void CustomReset(TweenComp& comp);
};

} // namespace Korvan::Tween
