#pragma once

#include "host/physics/Colliders.h"
#include "host/physics/Pose.h"
#include "host/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

namespace Host {

class Joint;

struct StepInfo {
    /// Counts from 1.
    std::int64_t number = 0;
    float seconds = 0;
    /// The part of the way to its transform that a kinematic body goes in this step.
    float catchUp = 1;
};

/// The simulation's side of a `RigidBody`. All lasting state is here; Bullet's body is filled anew for each step.
class Body {
public:
    explicit Body(RigidBody& owner);

    /// Whether the simulation writes the transform, rather than follows it.
    bool IsSimulated() const { return !owner.isKinematic || gliding; }
    /// Starts again from where the transform is.
    void Place();
    /// Takes over a position or a rotation that was written to the transform since it was last shown.
    void TakeWrites();
    /// For a kinematic body: where the next step is to take it.
    Pose& Destination();
    /// For a kinematic body: whether its transform is so far off that it was put there, and did not travel.
    bool HasJumped() const;

    /// Works the centre of mass and the inertia out from the colliders.
    void UpdateMass();
    Vec3 CenterOfMass() const { return pose * localCenter; }
    /// The change of angular velocity that an angular impulse makes.
    Vec3 SpinFrom(Vec3 angularImpulse) const;

    /// Readies `solverBody`, once a step. A kinematic body needs it only when something leans on it.
    void BeginStep(const StepInfo& step);
    /// Moves by the velocities that the solver left.
    void EndStep(const StepInfo& step);

    RigidBody& owner;
    btRigidBody solverBody;
    /// The enabled colliders, triggers too.
    std::vector<const Collider*> colliders;
    /// The kinematic body that this one is fixed to, itself or through other joints.
    Body* pin = nullptr;
    /// Whether another body may have this one as its `pin`: set whenever one does, and cleared once none can.
    bool holdsPins = false;
    /// While the pins are found: the first of the step's links whose other end this body is, and that pass its pin on.
    static constexpr std::size_t NoLink = -1;
    std::size_t firstPinLink = NoLink;
    /// Where it stands among the simulation's bodies, while it is there.
    std::size_t place = 0;
    /// The joints that were given this body as their other end. Those that have since been given another, or were
    /// destroyed, are skipped.
    std::vector<Ref<Joint>> connectedJoints;

    /// After the last step and before it, and what the transform was last given.
    Pose pose, previous, shown;
    Vec3 velocity, angularVelocity;
    /// For the next step only.
    Vec3 acceleration, angularAcceleration;
    /// Whether it touched a solid in the last step, which resists its rolling in the next.
    bool grounded = false;
    /// Whether a `LimbJoint` holds it in this step, at either end.
    bool isLimb = false;
    std::int64_t lastStep = -1;

private:
    void BeginDynamicStep(float seconds);
    void BeginKinematicStep(const StepInfo& step);
    /// Stops a loose limb that has all but come to rest, and returns whether it did.
    bool Settle(float seconds);
    /// For a pose that is not a number, which would spread to all that the body touches: puts the body back where the
    /// step found it, at rest, and logs the fault once for it.
    void HoldWhereItWas();

    Vec3 localCenter;
    Vec3 inertia{1};
    float slowSeconds = 0;
    std::optional<Pose> destination;
    /// Set while a kinematic body is moved step by step.
    bool gliding = false;
    Pose endOfStep;
};

} // namespace Host
