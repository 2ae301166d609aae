/*
 * Prepares a figure's bodies to follow its animation, and later hands them over to physics. Setup
 * runs from `OnValidate` while no bodies are listed. Both activations call `Release` before they
 * push, because a kinematic body does not respond to forces.
 */
#include "bridge/RagdollMono.h"

#include "host/content/Fields.h"
#include "host/physics/Joints.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneObject.h"

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Host;

void RagdollMono::AutoSetup() {
    if (ragdollLayer == -1)
        ragdollLayer = Layers::NameToLayer("Ragdoll");
    // Still -1 only if the first lookup found no layer. A layer that the author has set passes
    // both checks unchanged.
    if (ragdollLayer == -1)
        ragdollLayer = Layers::NameToLayer("Default");

    const SceneObject& object = GetSceneObject();
    bodies = object.GetComponentsInChildren<RigidBody>();
    for (const Ref<RigidBody> body : bodies) {
        body->SetKinematic(true);
        body->GetSceneObject().SetLayer(ragdollLayer);
    }
    object.ForEachComponentInChildren<CharacterJoint>([](CharacterJoint& joint) { joint.enableProjection = true; });
    if (!animator)
        animator = object.GetComponentInChildren<Animator>();
    if (!ragdollRoot)
        ragdollRoot = GetTransform();
}

void RagdollMono::ActivateRagdoll(Vec3 pos, Vec3 force, ForceMode forceMode) {
    Release();
    // Each body gets the whole force, not a share of it: 10 bodies and a force of 5 make 50 in
    // all.
    for (const Ref<RigidBody> body : bodies)
        body->AddForceAtPosition(force, pos, forceMode);
}

void RagdollMono::ActivateRagdoll(Vec3 force, ForceMode forceMode) {
    Release();
    for (const Ref<RigidBody> body : bodies)
        body->AddForce(force, forceMode);
}

void RagdollMono::Fields(FieldVisitor& visit) {
    visit("ragdollRoot", ragdollRoot);
    visit("animator", animator);
    visit("bodies", bodies);
    visit("ragdollLayer", ragdollLayer);
}

void RagdollMono::OnValidate() {
    // A list that is already filled is kept, and its bodies' layers and kinematic state are then
    // not touched either.
    if (bodies.empty())
        AutoSetup();
}

void RagdollMono::Release() {
    // Detached so that the parent's movement no longer carries the figure. The animator stops
    // before the bodies are let go, or it would go on posing what physics now moves.
    ragdollRoot->SetParent(nullptr);
    if (animator)
        animator->SetEnabled(false);
    for (const Ref<RigidBody> body : bodies)
        body->SetKinematic(false);
}

} // namespace Korvan::KorvanEcsEngineIntegration
