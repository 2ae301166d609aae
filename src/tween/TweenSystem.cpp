#include "tween/TweenSystem.h"

namespace Korvan::Tween {

using namespace Ecs;

namespace {

void StartDueSteps(TweenComp& comp) {
    const std::vector<TweenComp::Step>& steps = comp.tweensSortedByStartTime;
    while (comp.tweenStartIdx < std::ssize(steps) && steps[comp.tweenStartIdx]->startTime <= comp.time)
        comp.activeTweens.push_back(steps[comp.tweenStartIdx++]);
}

/// Plays the active steps from `next` on, as far as the first that is over. That one is taken out and returned.
TweenComp::Step PlayToCompletion(TweenComp& comp, std::size_t& next, Pose& pose) {
    for (; next < comp.activeTweens.size(); ++next) {
        const Tween& step = *comp.activeTweens[next];
        if (comp.time >= step.endTime) {
            TweenComp::Step completed = std::move(comp.activeTweens[next]);
            comp.activeTweens.erase(comp.activeTweens.begin() + next);
            completed->Interpolate(pose, 1);
            return completed;
        }
        step.Interpolate(pose, (comp.time - step.startTime) / (step.endTime - step.startTime));
    }
    return nullptr;
}

/// False once a completion, of this entity or another, has taken the chain or the object away.
bool IsPlaying(Entity entity) {
    return entity.HasComponent<TweenComp>() && entity.HasComponent<Bridge::TransformComp>() &&
           entity.GetComponent<Bridge::TransformComp>().transform;
}

} // namespace

void TweenSystem::Fields(FieldVisitor& visit) {
    visit(tweenFilter, tweenLocalFilter);
}

void TweenSystem::Update() {
    for (int i : *tweenFilter)
        UpdateTween(tweenFilter->GetEntity(i), false);
    for (int i : *tweenLocalFilter)
        UpdateTween(tweenLocalFilter->GetEntity(i), true);
}

void TweenSystem::UpdateTween(Entity entity, bool isLocal) {
    if (!IsPlaying(entity))
        return;
    entity.GetComponent<TweenComp>().time += DTime::deltaTime;
    StartDueSteps(entity.GetComponent<TweenComp>());

    // A completion may do anything to the world. So it finds the pose written, and all is looked up again after it.
    for (std::size_t next = 0; IsPlaying(entity);) {
        TweenComp& comp = entity.GetComponent<TweenComp>();
        Host::Transform& transform = *entity.GetComponent<Bridge::TransformComp>().transform;
        Pose pose = Pose::Of(transform, isLocal);
        const TweenComp::Step completed = PlayToCompletion(comp, next, pose);
        pose.ApplyTo(transform, isLocal);
        if (!completed) {
            if (comp.time > comp.totalTweenDuration)
                entity.RemoveComponent<TweenComp>();
            return;
        }
        completed->OnComplete(entity);
    }
}

} // namespace Korvan::Tween
