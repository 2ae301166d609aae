#pragma once

#include "game/Namespace.h"
#include "host/physics/RigidBody.h"

namespace KorvanGame::inline Components {

struct EnemyComp {
    /// What a web aims at and pulls. It carries a sphere collider.
    Ref<Host::RigidBody> headRb;
    std::vector<Ref<Host::RigidBody>> ragdollRbs;
    /// True when it faces right.
    bool isLeftOrRight = false;
    /// Set by the first shot at it, before the web arrives.
    bool isHit = false;

    Vec3 HeadPosition() const { return headRb->GetTransform().Position(); }

    /// The animation moves the bodies.
    void DisableRagdoll() const { SetKinematic(true); }
    /// The simulation moves the bodies.
    void ActivateRagdoll() const { SetKinematic(false); }

    void AddForce(Vec3 force) const {
        for (const Ref<Host::RigidBody> body : ragdollRbs)
            body->AddForce(force);
    }

private:
    void SetKinematic(bool value) const {
        for (const Ref<Host::RigidBody> body : ragdollRbs)
            body->SetKinematic(value);
    }
};

/// An enemy who has been taken down. Once his head is tugged he drifts back from the play plane, and falls on behind
/// the player: the two never meet, so through him he would seem to pass unharmed.
struct FallBehindComp {
    /// Seconds until the drift begins.
    float delay = 0;
};

} // namespace KorvanGame::Components
