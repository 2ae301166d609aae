/*
 * Takes orders for a body and keeps their effect in its `Body`: pose, velocities, and the
 * accelerations that wait for the next step. While enabled, the body is in the current simulation;
 * when disabled, its pose is simply that of the transform. Kinematic bodies are led by
 * destinations, dynamic ones by velocities and forces.
 */
#include "host/physics/RigidBody.h"

#include "host/content/Fields.h"
#include "host/physics/FieldRange.h"
#include "host/physics/Simulation.h"

namespace Host {
namespace {

// Forces are divided by the mass, so it must stay clear of zero.
constexpr float SmallestMass = 0.001f;

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

} // namespace

void Axes::Read(const ContentValue& source) {
    const std::string names(source.Text());
    // Order and repeats do not matter: "zx" and "xxz" both give x and z.
    if (names.find_first_not_of("xyz") != names.npos)
        source.Fail("axes are named by the letters x, y and z");
    const auto has = [&](char name) { return names.find(name) != names.npos; };
    *this = {has('x'), has('y'), has('z')};
}

RigidBody::RigidBody() : body(std::make_unique<Body>(*this)) {}

// Defined here because `std::unique_ptr` needs the complete `Body` to delete it, and the header
// only declares that class.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
    if (isKinematic == value)
        return;
    isKinematic = value;
    // The accelerations go too, or a force added before the change would still be waiting when the
    // body turns dynamic again.
    body->velocity = body->angularVelocity = body->acceleration = body->angularAcceleration = Vec3();
    body->Place();
    if (IsActiveAndEnabled())
        Simulation::Current().ReleasePinnedTo(*body);
}

Pose RigidBody::CurrentPose() const {
    if (!IsActiveAndEnabled() || !body->IsSimulated())
        return Pose::Of(GetTransform());
    // Comes before the pose is read, so that what was written to the transform since the last step
    // counts.
    body->TakeWrites();
    return body->pose;
}

Vec3 RigidBody::Position() const {
    return CurrentPose().position;
}

Quat RigidBody::Rotation() const {
    return CurrentPose().rotation;
}

void RigidBody::MovePosition(Vec3 position) {
    if (isKinematic && IsActiveAndEnabled())
        body->Destination().position = position;
    else
        GetTransform().SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    if (isKinematic && IsActiveAndEnabled())
        body->Destination().rotation = Normalized(rotation);
    else
        GetTransform().SetRotation(rotation);
}

Vec3 RigidBody::Velocity() const {
    return body->velocity;
}

void RigidBody::SetVelocity(Vec3 value) {
    if (!isKinematic)
        body->velocity = value;
}

Vec3 RigidBody::AngularVelocity() const {
    return body->angularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!isKinematic)
        body->angularVelocity = value;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // On a mass of 2, a push of 6 adds 3 to the velocity as `Impulse` and 6 as `VelocityChange`.
    // `Force` and `Acceleration` add the same amounts to the acceleration instead.
    if (!isKinematic)
        (ActsAtOnce(mode) ? body->velocity : body->acceleration) += IgnoresMass(mode) ? force : force / mass;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic)
        return;
    AddForce(force, mode);
    // The centre of mass depends on the colliders and the pose, so both are brought up to date
    // before the lever is measured from it.
    Simulation::Current().AttachColliders();
    body->pose = CurrentPose();
    body->UpdateMass();
    // `SpinFrom` is given a torque, so a push that ignores mass is first made a force: 3 on a mass
    // of 2 counts as 6.
    const Vec3 torque = Cross(position - body->CenterOfMass(), IgnoresMass(mode) ? force * mass : force);
    (ActsAtOnce(mode) ? body->angularVelocity : body->angularAcceleration) += body->SpinFrom(torque);
}

void RigidBody::Fields(FieldVisitor& visit) {
    visit("isKinematic", isKinematic);
    visit("mass", mass);
    visit("drag", drag);
    visit("angularDrag", angularDrag);
    visit("freezePosition", freezePosition);
    visit("freezeRotation", freezeRotation);
    visit("automaticCenterOfMass", automaticCenterOfMass);
    visit("centerOfMass", centerOfMass);
}

// Also settles where the centre of mass comes from. A centre of (0, 1, 0) switches the automatic
// one off, even if content asked for it; switched off with a zero centre, it stays off and the
// object's origin counts.
void RigidBody::OnValidate() {
    RequireInRange("mass", mass, SmallestMass);
    RequireInRange("drag", drag);
    RequireInRange("angularDrag", angularDrag);
    RequireInRange("centerOfMass", centerOfMass);
    // Whoever gives a centre of mass means it to count.
    automaticCenterOfMass = automaticCenterOfMass && centerOfMass == Vec3();
}

void RigidBody::OnValidatePlace() const {
    RequireInWorld("the body", GetTransform().Position());
    if (!automaticCenterOfMass)
        RequireInWorld("the body's centre of mass", GetTransform().TransformPoint(centerOfMass));
}

void RigidBody::OnEnable() {
    body->Place();
    Simulation::Current().Add(*body);
}

void RigidBody::OnDisable() {
    Simulation::Current().Remove(*body);
}

// Joints outlast a disabled body but not a destroyed one, so they go here and not in `OnDisable`.
void RigidBody::OnDestroy() {
    Simulation::Current().DestroyJointsOf(*this);
}

} // namespace Host
