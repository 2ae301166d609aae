/*
 * Describes the kinds of joint to content and to the solver. `Awake` settles the own body, records
 * the rest pose and enters the joint in the simulation, which it leaves in `OnDestroy`. In
 * between, `Constrain` picks calls on a `JointRows`, and their order is a ranking: what is asked
 * last gives way least. Validation keeps the angle ranges that the limit calls rely on.
 */
#include "host/physics/Joints.h"

#include "host/content/Fields.h"
#include "host/physics/FieldRange.h"
#include "host/physics/Simulation.h"
#include "host/scene/SceneObject.h"

namespace Host {

constexpr auto EnumNames(JointProjectionMode) {
    return std::array{"None", "PositionAndRotation"};
}

void Joint::Fields(FieldVisitor& visit) {
    visit("connectedBody", connectedBody);
    visit("anchor", anchor);
    visit("axis", axis);
    visit("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    visit("connectedAnchor", connectedAnchor);
    visit("enableCollision", enableCollision);
}

void Joint::OnValidate() {
    RequireInRange("anchor", anchor);
    RequireInRange("axis", axis);
    RequireInRange("connectedAnchor", connectedAnchor);
    if (connectedBody && &connectedBody->GetSceneObject() == &GetSceneObject())
        throw std::invalid_argument("connectedBody must be on another object");
}

void Joint::OnValidatePlace() const {
    RequireInWorld("the joint's anchor", GetTransform().TransformPoint(anchor));
    // The connected anchor is checked only where it counts, which it does not when it follows from
    // the rest pose.
    if (connectedBody && !autoConfigureConnectedAnchor)
        RequireInWorld("the joint's connected anchor", connectedBody->GetTransform().TransformPoint(connectedAnchor));
}

// Leaves `rest` and `restBody` alone: they describe the earlier pair until `CaptureRest` runs
// again.
void Joint::SetConnectedBody(Ref<RigidBody> body) {
    connectedBody = body;
    Simulation::Current().NoteConnection(*this);
}

void Joint::Awake() {
    ownBody = GetSceneObject().GetComponent<RigidBody>();
    if (!ownBody)
        ownBody = GetSceneObject().AddComponent<RigidBody>();
    // Needs `ownBody`, and fills in `rest` before the simulation gets to know the joint, so the
    // order of these steps matters.
    CaptureRest();
    Simulation::Current().Add(*this);
}

void Joint::OnDestroy() {
    Simulation::Current().Remove(*this);
}

void Joint::CaptureRest() {
    restBody = connectedBody;
    rest = {ownBody->Position(), ownBody->Rotation()};
    // With the other body unturned at (5, 0, 0) and this one at (5, 2, 0), `rest` becomes (0, 2,
    // 0), which stays true wherever the pair is carried. Without another body it remains a pose in
    // the world.
    if (restBody)
        rest = Inverse(Pose{restBody->Position(), restBody->Rotation()}) * rest;
}

void SpringJoint::Fields(FieldVisitor& visit) {
    Joint::Fields(visit);
    visit("spring", spring);
    visit("damper", damper);
    visit("minDistance", minDistance);
    visit("maxDistance", maxDistance);
}

void SpringJoint::OnValidate() {
    Joint::OnValidate();
    RequireInRange("spring", spring);
    RequireInRange("damper", damper);
    RequireInRange("minDistance", minDistance);
    // The last argument is the least value allowed, so the slack range cannot be turned round.
    RequireInRange("maxDistance", maxDistance, minDistance);
}

void SpringJoint::Constrain(JointRows& rows) const {
    rows.Pull(*this);
}

void JointLimits::Fields(FieldVisitor& visit) {
    visit("min", min);
    visit("max", max);
    visit("bounciness", bounciness);
    visit("bounceMinVelocity", bounceMinVelocity);
    visit("contactDistance", contactDistance);
}

void JointLimits::OnValidate() const {
    RequireInRange("min", min, -180, 180);
    // Starting from `min` keeps `max - min` within 0..360, so `LimitTwist` never gets a negative
    // range from checked limits.
    RequireInRange("max", max, min, 180);
    RequireInRange("bounciness", bounciness, 0, 1);
}

void HingeJoint::Fields(FieldVisitor& visit) {
    Joint::Fields(visit);
    visit("useLimits", useLimits);
    visit("limits", limits);
}

void HingeJoint::Constrain(JointRows& rows) const {
    // Limits go first and anchors last, so that a limit that cannot be met yields before the hinge
    // comes apart.
    if (useLimits)
        rows.LimitTwist(limits);
    rows.HoldAxis();
    rows.HoldAnchors();
}

void FixedJoint::Constrain(JointRows& rows) const {
    rows.HoldRotation();
    rows.HoldAnchors();
}

void LimbJoint::Fields(FieldVisitor& visit) {
    Joint::Fields(visit);
    visit("minTwist", minTwist);
    visit("maxTwist", maxTwist);
    visit("maxSwing", maxSwing);
    visit("holdAnchors", holdAnchors);
}

void LimbJoint::OnValidate() {
    Joint::OnValidate();
    RequireInRange("minTwist", minTwist, -180, 180);
    RequireInRange("maxTwist", maxTwist, minTwist, 180);
    RequireInRange("maxSwing", maxSwing, 0, 180);
}

void LimbJoint::Constrain(JointRows& rows) const {
    // Bounciness stays at 0, so a limb does not spring back from its limits. The default twist
    // spans 360 degrees and adds no row.
    rows.LimitTwist({.min = minTwist, .max = maxTwist});
    rows.LimitSwing(maxSwing);
    if (holdAnchors)
        rows.HoldAnchors();
}

void CharacterJoint::Fields(FieldVisitor& visit) {
    LimbJoint::Fields(visit);
    visit("enableProjection", enableProjection);
}

void JointDrive::Fields(FieldVisitor& visit) {
    visit("positionSpring", positionSpring);
    visit("positionDamper", positionDamper);
    visit("maximumForce", maximumForce);
}

void JointDrive::OnValidate() const {
    RequireInRange("positionSpring", positionSpring);
    RequireInRange("positionDamper", positionDamper);
    // The upper bound equals the field's default, which therefore passes.
    RequireInRange("maximumForce", maximumForce, 0, std::numeric_limits<float>::max());
}

void ConfigurableJoint::Fields(FieldVisitor& visit) {
    LimbJoint::Fields(visit);
    visit("angularXDrive", angularXDrive);
    visit("angularYZDrive", angularYZDrive);
    visit("targetRotation", targetRotation);
    visit("projectionMode", projectionMode);
}

// `targetRotation` is Inverse(wanted) * rest, so its inverse is Inverse(rest) * wanted. `Drive`
// multiplies that by the rest rotation from the left, which leaves `wanted`.
void ConfigurableJoint::Constrain(JointRows& rows) const {
    // The rows that are solved last win, and limits and anchors must win over drives.
    rows.Drive(Inverse(targetRotation), angularXDrive, angularYZDrive);
    LimbJoint::Constrain(rows);
}

} // namespace Host
