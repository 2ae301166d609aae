/*
 * Merges chains of steps into one list sorted by start time and shared by an entity.
 * `tweenStartIdx` divides the steps that have started from those that wait, and both `Join` and
 * `ForceComplete` work from that index on.
 */
#include "tween/TweenComp.h"

#include "ecs/world/World.h"

namespace Korvan::Tween {

void TweenComp::Join(const std::vector<Step>& chain, float duration) {
    std::vector<Step>& steps = tweensSortedByStartTime;
    for (const Step& step : chain) {
        // The shared step itself is shifted, so joining the same chain again would shift it twice.
        // At time 2, a step from 0 to 0.5 becomes one from 2 to 2.5.
        step->startTime += time;
        step->endTime += time;
        // Only among the steps that still wait, so that none starts twice.
        const auto place = std::ranges::upper_bound(steps.begin() + tweenStartIdx, steps.end(), step->startTime, {},
                                                    &Tween::startTime);
        steps.insert(place, step);
        totalTweenDuration = std::max(totalTweenDuration, step->endTime);
    }
    // A chain may outlast its last step: a duration of 3 joined at time 2 keeps the component
    // until 5.
    totalTweenDuration = std::max(totalTweenDuration, time + duration);
}

void TweenComp::ForceComplete(Ecs::Entity entity) const {
    // A copy, as a completion may move or reset this component.
    const std::vector<Step> waiting(tweensSortedByStartTime.begin() + tweenStartIdx, tweensSortedByStartTime.end());
    for (const Step& step : waiting) {
        step->OnComplete(entity);
        if (!entity.IsAlive())
            return;
    }
}

void TweenComp::CustomCreate(TweenComp& comp) {
    comp.tweensSortedByStartTime.reserve(16);
    comp.activeTweens.reserve(4);
}

void TweenComp::CustomReset(TweenComp& comp) {
    comp.tweensSortedByStartTime.clear();
    comp.activeTweens.clear();
    comp.time = comp.totalTweenDuration = 0;
    comp.tweenStartIdx = 0;
    // `owner` is emptied whether or not the entity still lives, but the marker is removed only
    // from a living one.
    if (const Ecs::Entity owner = std::exchange(comp.owner, {}); owner.IsAlive())
        owner.RemoveComponent<LocalTweenComp>();
}

} // namespace Korvan::Tween
