#include "host/physics/Body.h"

#include "host/physics/BulletMath.h"
#include "host/physics/Physics.h"

#include <LinearMath/btTransformUtil.h>

#include <utility>

namespace Host {
namespace {

constexpr float MaxSpeed = 200;
constexpr float MaxAngularSpeed = 35;
/// Friction does not slow what rolls: without this, a round body would rock or roll on for ever.
constexpr float RollingDrag = 4;
constexpr float JumpDistance = 6;
/// A loose limb that stays under both speeds for this long has settled.
constexpr float SettledSpeed = 0.08f;
constexpr float SettledAngularSpeed = 0.6f;
constexpr float SettlingSeconds = 0.5f;

/// 1 on the free axes, 0 on the frozen ones.
Vec3 Freedom(Axes frozen) {
    return Vec3(!frozen.x, !frozen.y, !frozen.z);
}

Vec3 Limited(Vec3 vector, float maxLength) {
    return MoveTowards(Vec3(), vector, maxLength);
}

/// Infinity less itself is not a number, nor is a NaN: any of either makes the sum one.
bool IsFinite(const Pose& pose) {
    const Vec3& p = pose.position;
    const Quat& q = pose.rotation;
    return (p.x - p.x) + (p.y - p.y) + (p.z - p.z) + (q.x - q.x) + (q.y - q.y) + (q.z - q.z) + (q.w - q.w) == 0;
}

} // namespace

Body::Body(RigidBody& owner) : owner(owner), solverBody(0, nullptr, nullptr) {
    solverBody.setFlags(0); // No gyroscopic forces: they only feed a ragdoll's shaking.
    colliders.reserve(4);
}

void Body::Place() {
    pose = previous = shown = Pose::Of(owner.GetTransform());
    destination.reset();
    gliding = false;
    pin = nullptr;
    lastStep = -1;
}

void Body::TakeWrites() {
    const Pose now = Pose::Of(owner.GetTransform());
    if (now.position != shown.position)
        pose.position = previous.position = now.position;
    if (now.rotation != shown.rotation)
        pose.rotation = previous.rotation = now.rotation;
    shown = now;
}

Pose& Body::Destination() {
    if (gliding)
        TakeWrites();
    else
        Place();
    gliding = true;
    return destination ? *destination : destination.emplace(pose);
}

bool Body::HasJumped() const {
    return !gliding && Distance(pose.position, owner.GetTransform().Position()) > JumpDistance;
}

void Body::UpdateMass() {
    // Each solid counts as a box along the body's axes. Round parts count for the box that has a ball's inertia.
    constexpr float BallAsBox = 0.775f;
    float volume = 0;
    Vec3 moment, squares;
    for (const Collider* collider : colliders) {
        if (collider->IsTrigger())
            continue;
        ColliderShape shape = collider->ShapeUnder(owner.GetTransform());
        shape.radius *= BallAsBox;
        const Vec3 half = shape.WorldBounds().extents;
        const float part = half.x * half.y * half.z;
        volume += part;
        moment += shape.center * part;
        squares += (shape.center * shape.center + half * half / 3.0f) * part;
    }
    const Vec3 middle = volume > 0 ? moment / volume : Vec3();
    localCenter = owner.automaticCenterOfMass ? middle : owner.centerOfMass * owner.GetTransform().LossyScale();
    const Vec3 spread = volume > 0 ? squares / volume - middle * middle : Vec3(0.5f);
    // A thin limb would spin about its length at the slightest push, faster than the solver can follow.
    const Vec3 perMass = Vec3(spread.x + spread.y + spread.z) - spread;
    inertia = glm::max(perMass, Vec3(0.02f)) * owner.mass;
}

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
    return pose.rotation * (Inverse(pose.rotation) * angularImpulse / inertia);
}

void Body::BeginStep(const StepInfo& step) {
    if (owner.isKinematic)
        BeginKinematicStep(step);
    else
        BeginDynamicStep(step.seconds);
    lastStep = step.number;
    previous = pose;
    solverBody.setLinearVelocity(ToBullet(velocity));
    solverBody.setAngularVelocity(ToBullet(angularVelocity));
    solverBody.setCenterOfMassTransform(ToBullet(Pose{CenterOfMass(), pose.rotation}));
}

void Body::BeginDynamicStep(float seconds) {
    if (pin && pin->HasJumped())
        pose = Pose::Of(pin->owner.GetTransform()) * Inverse(pin->pose) * pose;
    UpdateMass();
    const float slowing = 1 + owner.drag * seconds;
    const float angularSlowing = 1 + (owner.angularDrag + (std::exchange(grounded, false) ? RollingDrag : 0)) * seconds;
    const Vec3 free = Freedom(owner.freezePosition), angularFree = Freedom(owner.freezeRotation);
    velocity = (velocity + (Physics::Gravity + acceleration) * seconds) * free / slowing;
    angularVelocity = (angularVelocity + angularAcceleration * seconds) * angularFree / angularSlowing;
    acceleration = angularAcceleration = Vec3();

    // Drag must slow what springs and joints add as it slows gravity, or it would move the point of rest.
    solverBody.setCollisionFlags(0);
    solverBody.setMassProps(owner.mass * slowing, ToBullet(inertia * angularSlowing));
    solverBody.setLinearFactor(ToBullet(free));
    solverBody.setAngularFactor(ToBullet(angularFree));
}

void Body::BeginKinematicStep(const StepInfo& step) {
    if (gliding) {
        gliding = destination.has_value();
        endOfStep = std::exchange(destination, std::nullopt).value_or(pose);
        if (!gliding)
            owner.GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    } else {
        const Pose written = Pose::Of(owner.GetTransform());
        if (lastStep != step.number - 1 || HasJumped())
            pose = written;
        endOfStep = Blend(pose, written, step.catchUp);
    }
    localCenter = Vec3();
    velocity = (endOfStep.position - pose.position) / step.seconds;
    angularVelocity = TurnBetween(pose.rotation, endOfStep.rotation) / step.seconds;
    solverBody.setMassProps(0, btVector3(0, 0, 0));
    solverBody.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

void Body::EndStep(const StepInfo& step) {
    if (owner.isKinematic) {
        pose = endOfStep;
        velocity = angularVelocity = Vec3();
        if (!IsFinite(pose))
            HoldWhereItWas();
        return;
    }
    velocity = Limited(FromBullet(solverBody.getLinearVelocity()), MaxSpeed);
    angularVelocity = Limited(FromBullet(solverBody.getAngularVelocity()), MaxAngularSpeed);
    if (Settle(step.seconds))
        return;
    btTransform moved;
    btTransformUtil::integrateTransform(solverBody.getWorldTransform(), ToBullet(velocity), ToBullet(angularVelocity),
                                        step.seconds, moved);
    pose = FromBullet(moved) * Pose{-localCenter, NoRotation};
    const Vec3 free = Freedom(owner.freezePosition);
    pose.position = pose.position * free + previous.position * (1.0f - free);
    if (!IsFinite(pose))
        HoldWhereItWas();
}

void Body::HoldWhereItWas() {
    owner.Complain("its pose is not a finite number; it is held where it was");
    if (IsFinite(previous))
        pose = previous;
    velocity = angularVelocity = Vec3();
}

// The solver leaves a chain of limbs with a little speed in every step, by which a fallen ragdoll would creep over the
// floor. A settled limb is still solved, so any real push moves it again at once.
bool Body::Settle(float seconds) {
    const bool slow = Length(velocity) < SettledSpeed && Length(angularVelocity) < SettledAngularSpeed;
    slowSeconds = isLimb && !pin && slow ? slowSeconds + seconds : 0;
    if (slowSeconds < SettlingSeconds)
        return false;
    velocity = angularVelocity = Vec3();
    return true;
}

} // namespace Host
