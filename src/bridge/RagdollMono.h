#pragma once

#include "bridge/Namespace.h"
#include "host/animation/Animator.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Transform.h"

#include <vector>

namespace Korvan::KorvanEcsEngineIntegration {

/// A figure whose bodies follow its animator until it is let fall.
class RagdollMono final : public Host::Behaviour {
public:
    /// Collects the bodies below, makes them kinematic and moves them to `ragdollLayer`, switches the character joints'
    /// projection on, and fills in the empty fields. Loading does this for a ragdoll that lists no bodies.
    void AutoSetup();

    /// Frees the root from its parent, stops the animator, and pushes every body: at a world point, or at its centre.
    void ActivateRagdoll(Host::Vec3 pos, Host::Vec3 force, Host::ForceMode forceMode);
    void ActivateRagdoll(Host::Vec3 force, Host::ForceMode forceMode);

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    Host::Ref<Host::Transform> ragdollRoot;
    Host::Ref<Host::Animator> animator;
    std::vector<Host::Ref<Host::RigidBody>> bodies;
    /// -1 stands for "Ragdoll", or for "Default" where there is no such layer.
    int ragdollLayer = -1;

private:
    void Release();
};

} // namespace Korvan::KorvanEcsEngineIntegration
