/*
 * Places a hand's web tip in the world or back in its hand, and clears joints, lines and ragdoll
 * tension by searching the scene instead of using the component's own references.
 */
#include "game/components/PlayerComp.h"

#include "game/mono/ActiveRagdollMono.h"
#include "host/scene/Scene.h"

using namespace Host;

namespace KorvanGame::inline Components {

void PlayerComp::UpdatePlumber(bool isLeft, Vec3 lineRendererDestPos, Vec3 plumberDestPos) const {
    // The two points must differ, or there is no direction to look along.
    Plumber(isLeft).SetPositionAndRotation(plumberDestPos, LookRotation(plumberDestPos - lineRendererDestPos));
}

void PlayerComp::StowPlumber(bool isLeft) const {
    Transform& tip = Plumber(isLeft);
    // The parent comes first, because the stored position and rotation are relative to the hand.
    tip.SetParent(Hand(isLeft));
    tip.SetLocalPosition(isLeft ? leftPlumberLocalPos : rightPlumberLocalPos);
    tip.SetLocalRotation(isLeft ? leftPlumberLocalRot : rightPlumberLocalRot);
}

void PlayerComp::DestroyAllJointAndLineRenderers() {
    for (auto springs = FindComponents<SpringJoint>(); !springs.empty(); springs.pop_back())
        Destroy(springs.back());
    // A line goes together with its scene object, while a spring goes alone and leaves its object
    // in place.
    for (auto lines = FindComponents<LineRenderer>(); !lines.empty(); lines.pop_back())
        Destroy(lines.back()->GetSceneObject());
}

void PlayerComp::DeactivateActiveRagdollAndAddForce() {
    const Ref<ActiveRagdollMono> ragdoll = FindComponent<ActiveRagdollMono>();
    if (!ragdoll)
        return;
    ragdoll->spring = 0;
    ragdoll->maximumForce = 0;
    ragdoll->GetSceneObject().ForEachComponentInChildren<RigidBody>(
        [](RigidBody& body) { body.AddForce(Axis::Down * 100.0f); });
}

} // namespace KorvanGame::Components
