/*
 * Turns a run of builder calls into timed steps and hands them to the entity's TweenComp, where
 * TweenSystem plays them. The factory carries a time and a predicted pose: a builder makes its
 * step from that pose, and AddTween then moves both on to where the step ends. Building leaves the
 * transform alone, so later steps rely on the prediction. Start gives the steps away and puts the
 * emptied factory into a pool, from which CreateFactory takes the next.
 */
#include "tween/TweenFactory.h"

#include "bridge/EntityExtensions.h"
#include "ecs/world/World.h"
#include "host/core/RunLocal.h"
#include "tween/steps/ActionTweens.h"
#include "tween/steps/ShakeTweens.h"
#include "tween/steps/TravelTweens.h"

#include <limits>

namespace Korvan::Tween {

using namespace Host;
using Easing::EasingFunction;
using Ecs::Entity;

namespace {

// The smallest float above 0. Added to a chain time of 0 it puts the end just after the start;
// added to 1 it is rounded away, and the step ends at the time it starts.
constexpr float Moment = std::numeric_limits<float>::denorm_min();

template <class T>
TweenComp::Step StepOf(T record) {
    return std::make_shared<T>(std::move(record));
}

} // namespace

TweenFactory TweenFactory::CreateFactory(Entity entity, bool isLocal) {
    TweenFactory factory;
    if (std::vector<TweenFactory>& pool = Pool(); !pool.empty()) {
        factory = std::move(pool.back());
        pool.pop_back();
    }
    // The pose is read here and not in Start, so a change to the transform between the two is not
    // seen by the chain. Writing the whole state also replaces what a pooled factory had left in
    // it.
    factory.state = {entity, isLocal, 0, Pose::Of(Bridge::GetTransform(entity), isLocal)};
    return factory;
}

TweenFactory& TweenFactory::AddTween(TweenComp::Step tween, float startTime, float endTime) {
    tween->startTime = startTime;
    tween->endTime = state.currentTime = endTime;
    // Predict has to come before the move below, which empties `tween`.
    tween->Predict(state.current);
    tweens.push_back(std::move(tween));
    return *this;
}

TweenFactory& TweenFactory::AddTween(TweenComp::Step tween, float duration) {
    return AddTween(std::move(tween), state.currentTime, state.currentTime + duration);
}

TweenFactory& TweenFactory::Move(float duration, Vec3 movement, EasingFunction f) {
    return AddTween(StepOf(PositionTween::Move(state.current.pos, movement, f)), duration);
}

TweenFactory& TweenFactory::MoveTo(float duration, Vec3 targetPos, EasingFunction f) {
    return AddTween(StepOf(PositionTween::MoveTo(state.current.pos, targetPos, f)), duration);
}

TweenFactory& TweenFactory::PunchMove(float duration, Vec3 movement, EasingFunction f) {
    // Kept before Move changes the predicted pose. From height 2 with a movement of 1 up, the
    // object is at 3 at once and eases back to 2.
    const Vec3 rest = state.current.pos;
    return Move(0, movement, Easing::Linear).MoveTo(duration, rest, f);
}

TweenFactory& TweenFactory::ShakePosition(float duration, float minDistance, float maxDistance, int nSamples) {
    return AddTween(StepOf(ShakePosTween::Shake(state.current.pos, minDistance, maxDistance, nSamples)), duration);
}

TweenFactory& TweenFactory::Jump(float duration, Vec3 jumpMovement) {
    return AddTween(StepOf(JumpTween::Jump(state.current.pos, jumpMovement)), duration);
}

TweenFactory& TweenFactory::JumpTo(float duration, Vec3 endPos, Vec3 jumpMovement) {
    return AddTween(StepOf(JumpTween::JumpTo(state.current.pos, endPos, jumpMovement)), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, Quat deltaRot, EasingFunction f) {
    return AddTween(StepOf(RotationTween::Rotate(state.current.rot, deltaRot, f)), duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, Quat targetRotation, EasingFunction f) {
    return AddTween(StepOf(RotationTween::RotateTo(state.current.rot, targetRotation, f)), duration);
}

TweenFactory& TweenFactory::RotateSwing(float duration, Quat amount, int numberOfShakes) {
    return AddTween(StepOf(RotationSwingTween::Swing(state.current.rot, amount, numberOfShakes)), duration);
}

TweenFactory& TweenFactory::Scale(float duration, Vec3 scaleAmount, EasingFunction f) {
    return AddTween(StepOf(ScaleTween::Scale(state.current.scale, scaleAmount, f)), duration);
}

TweenFactory& TweenFactory::ScaleTo(float duration, Vec3 targetScale, EasingFunction f) {
    return AddTween(StepOf(ScaleTween::ScaleTo(state.current.scale, targetScale, f)), duration);
}

TweenFactory& TweenFactory::PunchScale(float duration, Vec3 scaleAmount, EasingFunction f) {
    const Vec3 rest = state.current.scale;
    return Scale(0, scaleAmount, Easing::Linear).ScaleTo(duration, rest, f);
}

TweenFactory& TweenFactory::ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples) {
    return AddTween(StepOf(ShakeScaleTween::Shake(state.current.scale, minScaleDif, maxScaleDif, nSamples)), duration);
}

TweenFactory& TweenFactory::AddCallback(std::function<void(Entity)> action) {
    return AddTween(StepOf(TweenCallback(std::move(action))), 0);
}

TweenFactory& TweenFactory::DestroyEntity() {
    return AddTween(StepOf(DestroyEntityTween::DestroyEntity()), Moment);
}

TweenFactory& TweenFactory::UnbindEntity() {
    return AddTween(StepOf(UnbindEntityTween::Unbind()), Moment);
}

TweenFactory& TweenFactory::Wait(float duration) {
    // No step is added; the gap shows in the start time of the next one, and a wait at the end in
    // the total that Start passes to Join.
    state.currentTime += duration;
    return *this;
}

void TweenFactory::Start() {
    const Entity entity = std::exchange(state.entity, {});
    if (!entity.IsAlive())
        return;
    // Marked before TweenComp is added, so the entity does not match the world space filter of
    // TweenSystem in between.
    if (state.isLocal)
        entity.AddComponent<LocalTweenComp>();
    TweenComp& comp = entity.AddComponent<TweenComp>();
    comp.owner = entity;
    comp.Join(tweens, state.currentTime);
    // Lets go of the steps but keeps the list's memory, which the move below carries into the
    // pool.
    tweens.clear();
    Pool().push_back(std::move(*this));
}

std::vector<TweenFactory>& TweenFactory::Pool() {
    return RunLocal<std::vector<TweenFactory>>();
}

TweenFactory TweenExtensions::Tween(Entity entity, bool isLocal) {
    return TweenFactory::CreateFactory(entity, isLocal);
}

TweenFactory TweenExtensions::Tween(SceneObject& sceneObject, Ecs::World& world, bool isLocal) {
    return Tween(Bridge::SceneObjectEntityExtensions::BindToEntity(sceneObject, world), isLocal);
}

} // namespace Korvan::Tween
