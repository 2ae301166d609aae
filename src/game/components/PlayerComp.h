#pragma once

#include "game/mono/WebRendererMono.h"
#include "host/physics/RigidBody.h"

namespace KorvanGame::inline Components {

/// A level has exactly one player. A "plumber" is the tip of a hand's web.
struct PlayerComp {
    /// The body that every web's spring pulls on.
    Ref<Host::RigidBody> connectedJoint;
    Ref<Transform> leftHand, rightHand;
    /// The web with which a hand holds a platform or is reaching for one; false when the hand is free.
    Ref<WebRendererMono> lastLeftWebRenderer, lastRightWebRenderer;
    /// The platforms that the hands hold when the level starts, if any.
    Entity leftHandPlatformEntity, rightHandPlatformEntity;
    Ref<Transform> leftHandPlumber, rightHandPlumber;
    /// Where the tips sit in their hands.
    Vec3 leftPlumberLocalPos, rightPlumberLocalPos;
    Quat leftPlumberLocalRot, rightPlumberLocalRot;
    Ref<Transform> headTransform;
    /// The platforms of the two webs above, in the order they were shot.
    std::vector<Ref<Transform>> jointTransforms;

    Transform& Hand(bool isLeft) const { return *(isLeft ? leftHand : rightHand); }
    Transform& Plumber(bool isLeft) const { return *(isLeft ? leftHandPlumber : rightHandPlumber); }
    Ref<WebRendererMono>& LastWeb(bool isLeft) { return isLeft ? lastLeftWebRenderer : lastRightWebRenderer; }
    /// Whether that hand's web has landed on a platform.
    bool IsHolding(bool isLeft) { return LastWeb(isLeft) && LastWeb(isLeft)->HasLanded(); }

    /// Puts a tip at `plumberDestPos`, pointing away from the end of its line.
    void UpdatePlumber(bool isLeft, Vec3 lineRendererDestPos, Vec3 plumberDestPos) const;
    /// Puts a tip back in its hand.
    void StowPlumber(bool isLeft) const;

    /// Destroys every spring joint and every line of the scene, whoever they belong to.
    static void DestroyAllJointAndLineRenderers();
    /// Lets the ragdoll go limp and pushes it down. After the landing there is none, and nothing happens.
    static void DeactivateActiveRagdollAndAddForce();
};

} // namespace KorvanGame::Components
