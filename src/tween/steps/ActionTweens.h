/*
 * Steps that act on an entity when the chain reaches their end. Interpolate and Predict are empty
 * and final here, so the pose stays as it was and a kind of step adds just its OnComplete.
 */
#pragma once

#include "bridge/SceneObjectEntity.h"
#include "tween/Tween.h"

#include <functional>

namespace Korvan::Tween {

/// A step that leaves the pose alone, and acts as it completes.
struct ActionTween : Tween {
    void Interpolate(Pose&, float) const final {}
    void Predict(Pose&) const final {}
};

struct TweenCallback final : ActionTween {
    explicit TweenCallback(std::function<void(Ecs::Entity)> onComplete) : onComplete(std::move(onComplete)) {}

    void OnComplete(Ecs::Entity entity) const override {
        // Calling an empty std::function would throw.
        if (onComplete)
            onComplete(entity);
    }

    std::function<void(Ecs::Entity)> onComplete;
};

struct DestroyEntityTween final : ActionTween {
    static DestroyEntityTween DestroyEntity() { return {}; }

    // The chain goes with the entity, so steps after this one do not play.
    void OnComplete(Ecs::Entity entity) const override { entity.Destroy(); }
};

struct UnbindEntityTween final : ActionTween {
    static UnbindEntityTween Unbind() { return {}; }

    void OnComplete(Ecs::Entity entity) const override { Bridge::SceneObjectEntityExtensions::Unbind(entity); }
};

} // namespace Korvan::Tween
