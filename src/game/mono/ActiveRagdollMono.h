#pragma once

#include "game/Namespace.h"
#include "host/physics/Joints.h"
#include "host/scene/Behaviour.h"

#include <vector>

namespace KorvanGame::inline Mono {

/// Drives a simulated skeleton toward the pose of an animated one. Each configurable joint under `ragdollRoot` follows
/// the bone of the same name under `referenceRoot`. When it wakes, its object becomes a root of the scene.
class ActiveRagdollMono final : public Host::Behaviour {
public:
    Ref<Transform> referenceRoot;
    Ref<Transform> ragdollRoot;
    /// The joints' drives, from the next frame on. With no spring and no force the body hangs limp.
    float spring = 100;
    float maximumForce = 0.5f;
    float positionDamper = 0.5f;
    /// Given to every body of the ragdoll when it wakes.
    float rigidbodyDrag = 0.5f;

    /// Prepares a ragdoll that content has not: pins its hips to the animated hips, and sets its joints to hold fast.
    /// Both skeletons need a humanoid animator on or above their roots.
    void Setup();

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

private:
    struct Limb {
        Ref<Host::ConfigurableJoint> joint;
        Ref<Transform> reference;
        Quat initRotation;
    };

    void Awake() override;
    void Update() override;

    std::vector<Limb> limbs;
};

} // namespace KorvanGame::Mono
