/*
 * Shows the tween builders at work. SetupSystem gives the bound entities their chains in Awake,
 * and TweenSystem plays them from then on. The chains of one object run at the same time but
 * change different parts of its pose, so they do not overwrite one another.
 */
#include "tween/TweenTestController.h"

#include "bridge/EntityExtensions.h"
#include "bridge/components/RigidbodyComp.h"
#include "bridge/systems/LevelLoadingSystem.h"
#include "host/core/Log.h"
#include "tween/TweenFactory.h"
#include "tween/TweenSystem.h"

namespace Korvan::Tween {

using namespace Bridge;
using namespace Host;
using Ecs::Entity;

class TweenTestController::SetupSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(cubesFilter, cubesRigidbodyFilter); }

    void Awake() override {
        for (int i : *cubesFilter)
            AddTween(cubesFilter->GetEntity(i));
        for (int i : *cubesRigidbodyFilter)
            AddTween(cubesRigidbodyFilter->GetEntity(i));
    }

private:
    static void LogMovementComplete(Entity) { Log::Info("Movement Complete"); }
    static void LogStartJump(Entity) { Log::Info("Start Jump"); }
    static void LogShakeStart(Entity) { Log::Info("Shake Start"); }

    // The moves run from 0 to 2 seconds, the scales from 2.5 to 3.5, the shake to 3.65 and the way
    // to the origin to 4.15. The first Scale multiplies by 1 and so changes nothing.
    void AddTween(Entity entity) const {
        TweenExtensions::Tween(entity, false)
            .Move(1, Axis::Up * 5.0f, Easing::Linear)
            .Move(1, Axis::Left * 5.0f, Easing::Linear)
            .AddCallback(LogMovementComplete)
            .Wait(0.5f)
            .AddCallback(LogStartJump)
            .Scale(0.5f, Vec3(1), Easing::Linear)
            .ScaleTo(0.5f, Vec3(1), Easing::Linear)
            .AddCallback(LogShakeStart)
            .ShakePosition(0.15f, 0.25f, 0.5f, 5)
            .MoveTo(0.5f, Vec3(0), Easing::SmoothStop2)
            .Start();

        if (const Transform& transform = Bridge::GetTransform(entity); transform.ChildCount() > 1)
            AnimateChild(transform.Child(1).GetSceneObject());

        // Begins from the same pose as the first chain, as Start has not moved the object. The
        // swing, from 2 to 4 seconds, is centred on the rotation in which the half turn ends.
        TweenExtensions::Tween(entity, false)
            .Rotate(2, AngleAxis(180, Axis::Forward), Easing::Linear)
            .RotateSwing(2, AngleAxis(15, Axis::Forward), 5)
            .Start();
    }

    void AnimateChild(SceneObject& child) const {
        TweenExtensions::Tween(child, *world, true)
            .Move(0.25f, Axis::Up, Easing::SmoothStart2)
            .Move(0.25f, Axis::Down, Easing::SmoothStart2)
            .Move(0.25f, Axis::Up, Easing::SmoothStart2)
            .Move(0.25f, Axis::Down, Easing::SmoothStart2)
            .Start();
        TweenExtensions::Tween(child, *world, true)
            .RotateSwing(10, AngleAxis(45, Axis::Forward), 5)
            .UnbindEntity()
            .Start();
    }

    // The two filters share no entity, so none gets its chains twice.
    Ecs::Filter<TransformComp>::Exclude<RigidbodyComp>* cubesFilter = nullptr;
    Ecs::Filter<RigidbodyComp>* cubesRigidbodyFilter = nullptr;
};

void TweenTestController::AddSystems() {
    systemManager->AddSystem<LevelLoadingSystem>(0);
    systemManager->AddSystem<SetupSystem>(0);
    systemManager->AddSystem<TweenSystem>(0);
}

} // namespace Korvan::Tween
