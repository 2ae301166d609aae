#pragma once

#include "tween/TweenComp.h"
#include "tween/curves/Easing.h"

#include <functional>

namespace Host {
class SceneObject;
}

namespace Korvan::Tween {

/// Builds a chain, in which each step begins at the time and the pose where the one before ends:
///
///     TweenExtensions::Tween(entity, false).Move(1, Axis::Up, Easing::Linear).Wait(2).DestroyEntity().Start();
///
/// Durations are seconds. The builders return this very factory, so keep it by value to build over several statements.
class TweenFactory {
public:
    /// Where the chain has got to.
    struct TweenState {
        Ecs::Entity entity;
        bool isLocal = false;
        float currentTime = 0;
        Pose current;
    };

    /// Begins at the present pose of a bound entity. Scale is local in either space.
    static TweenFactory CreateFactory(Ecs::Entity entity, bool isLocal);

    TweenFactory& AddTween(TweenComp::Step tween, float startTime, float endTime);
    TweenFactory& AddTween(TweenComp::Step tween, float duration);

    TweenFactory& Move(float duration, Host::Vec3 movement, Easing::EasingFunction f);
    TweenFactory& MoveTo(float duration, Host::Vec3 targetPos, Easing::EasingFunction f);
    /// Moves at once, then eases back.
    TweenFactory& PunchMove(float duration, Host::Vec3 movement, Easing::EasingFunction f);
    /// Passes through random points; the first and the last of the samples are where it began.
    TweenFactory& ShakePosition(float duration, float minDistance, float maxDistance, int nSamples);
    /// `jumpMovement` leads from the middle of the way to the top of the arc.
    TweenFactory& Jump(float duration, Host::Vec3 jumpMovement);
    TweenFactory& JumpTo(float duration, Host::Vec3 endPos, Host::Vec3 jumpMovement);

    TweenFactory& Rotate(float duration, Host::Quat deltaRot, Easing::EasingFunction f);
    TweenFactory& RotateTo(float duration, Host::Quat targetRotation, Easing::EasingFunction f);
    /// Swings to both sides, less and less, and ends as it began.
    TweenFactory& RotateSwing(float duration, Host::Quat amount, int numberOfShakes);

    /// `scaleAmount` multiplies the scale.
    TweenFactory& Scale(float duration, Host::Vec3 scaleAmount, Easing::EasingFunction f);
    TweenFactory& ScaleTo(float duration, Host::Vec3 targetScale, Easing::EasingFunction f);
    /// Scales at once, then eases back.
    TweenFactory& PunchScale(float duration, Host::Vec3 scaleAmount, Easing::EasingFunction f);
    /// As `ShakePosition`; a difference of 0.1 is a tenth larger.
    TweenFactory& ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples);

    TweenFactory& AddCallback(std::function<void(Ecs::Entity)> action);
    TweenFactory& DestroyEntity();
    /// Destroys the entity, but leaves its scene object.
    TweenFactory& UnbindEntity();
    TweenFactory& Wait(float duration);

    /// Plays the chain from now on, beside any that the entity is playing, which must be in the same space. It does
    /// nothing if the entity has died meanwhile. The factory is spent after this.
    void Start();

private:
    TweenFactory() = default;

    /// Spent factories, kept for the room in their lists.
    static std::vector<TweenFactory>& Pool();

    std::vector<TweenComp::Step> tweens;
    TweenState state;
};

namespace TweenExtensions {

[[nodiscard]] TweenFactory Tween(Ecs::Entity entity, bool isLocal);
/// Binds the object to a new entity, and begins a chain on that.
[[nodiscard]] TweenFactory Tween(Host::SceneObject& sceneObject, Ecs::World& world, bool isLocal);

} // namespace TweenExtensions
} // namespace Korvan::Tween
