/*
 * Turns an authored animator into an `AnimatorComp`, with an IK relay if asked for. `OnValidate`
 * fills in an empty reference. If there is still no animator at binding, an error is logged and
 * the entity gets no `AnimatorComp`.
 */
#include "bridge/authoring/AnimatorSerialized.h"

#include "ecs/world/World.h"
#include "host/content/Fields.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

void AnimatorSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    if (!animator)
        return Host::Log::Error("Please attach an animator to , " + GetSceneObject().Name() + "'s view");
    AnimatorComp& comp = entity.AddComponent<AnimatorComp>();
    comp.animator = animator;
    // The relay goes on the animator's own object, which may lie below this one.
    // `AnimatorComp::CustomReset` destroys it.
    if (listenIk)
        comp.ikListener = animator->GetSceneObject().AddComponent<IKListenerMono>();
}

void AnimatorSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("animator", animator);
    visit("listenIk", listenIk);
}

void AnimatorSerialized::OnValidate() {
    if (!animator)
        animator = GetSceneObject().GetComponentInChildren<Host::Animator>();
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
