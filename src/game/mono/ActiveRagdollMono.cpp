/*
 * Makes a physical skeleton imitate an animated one through joint drives. Awake pairs each
 * configurable joint of the ragdoll with the reference bone of the same name and records the
 * joint's starting rotation, and Update then turns the bone's current pose into a joint target.
 * Setup is a separate step for ragdolls whose content lacks the pin and the joint settings.
 */
#include "game/mono/ActiveRagdollMono.h"

#include "host/animation/Animator.h"
#include "host/content/Fields.h"
#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"

#include <stdexcept>

using namespace Host;

namespace KorvanGame::inline Mono {
namespace {

/// The first descendant of that name. At every level the direct children come before any deeper search.
Ref<Transform> GetChild(const Transform& parent, std::string_view name) {
    Ref<Transform> found = parent.FindChild(name);
    for (int i = 0; !found && i < parent.ChildCount(); ++i)
        found = GetChild(parent.Child(i), name);
    return found;
}

SceneObject& HipsOf(const Transform& root) {
    return root.GetSceneObject().GetComponentInParent<Animator>()->GetBoneTransform(HumanBone::Hips)->GetSceneObject();
}

// Reusing a component that is already there keeps Setup from adding a second one.
template <class T>
T& GetOrAdd(SceneObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? *present : object.AddComponent<T>();
}

} // namespace

void ActiveRagdollMono::Setup() {
    RigidBody& pin = GetOrAdd<RigidBody>(HipsOf(*referenceRoot));
    // A kinematic body is not moved by forces, so the animation leads and the ragdoll's hips are
    // held to it.
    pin.SetKinematic(true);
    GetOrAdd<FixedJoint>(HipsOf(*ragdollRoot)).SetConnectedBody(pin);

    SceneObject& object = GetSceneObject();
    object.ForEachComponentInChildren<Joint>([](Joint& joint) { joint.enablePreprocessing = false; });
    object.ForEachComponentInChildren<ConfigurableJoint>(
        [](ConfigurableJoint& joint) { joint.projectionMode = JointProjectionMode::PositionAndRotation; });
    object.ForEachComponentInChildren<CharacterJoint>([](CharacterJoint& joint) { joint.enableProjection = true; });
}

void ActiveRagdollMono::Fields(FieldVisitor& visit) {
    visit.Required("referenceRoot", referenceRoot);
    visit.Required("ragdollRoot", ragdollRoot);
    visit("spring", spring);
    visit("maximumForce", maximumForce);
    visit("positionDamper", positionDamper);
    visit("rigidbodyDrag", rigidbodyDrag);
}

void ActiveRagdollMono::OnValidate() {
    // Borrows the drive's own check for the three values that Update later puts into each joint.
    JointDrive{spring, positionDamper, maximumForce}.OnValidate();
    if (rigidbodyDrag < 0)
        throw std::invalid_argument("rigidbodyDrag must not be negative");
}

void ActiveRagdollMono::Awake() {
    GetTransform().SetParent(nullptr);
    GetSceneObject().ForEachComponentInChildren<RigidBody>([&](RigidBody& body) { body.SetDrag(rigidbodyDrag); });
    ragdollRoot->GetSceneObject().ForEachComponentInChildren<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        const std::string& name = joint.GetSceneObject().Name();
        const Ref<Transform> reference = GetChild(*referenceRoot, name);
        // A missing bone stops the setup here, so Update can use each limb's reference without a
        // check.
        if (!reference)
            throw std::logic_error("the reference skeleton has no bone \"" + name + "\"");
        // The rotation must be taken now, before the drives move the limb, because the targets are
        // measured from it.
        limbs.push_back({joint, reference, joint.GetTransform().LocalRotation()});
    });
}

void ActiveRagdollMono::Update() {
    for (const Limb& limb : limbs) {
        ConfigurableJoint& joint = *limb.joint;
        // Set again on each update, so changes to the spring, damper or force take effect while
        // the ragdoll is running.
        joint.angularXDrive = joint.angularYZDrive = {spring, positionDamper, maximumForce};
        // A joint's target is relative to its starting rotation and runs the opposite way, hence
        // the inverse. A bone whose local rotation equals initRotation gives the identity, which
        // asks for no turn.
        joint.targetRotation = Inverse(limb.reference->LocalRotation()) * limb.initRotation;
    }
}

} // namespace KorvanGame::Mono
