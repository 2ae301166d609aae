#pragma once

#include "host/physics/Pose.h"

#include <limits>

namespace Host {

class JointRows;
class RigidBody;

/// Ties the body of its object to another, or to the world. An object without a body is given a dynamic one.
/// The fields may be written at any time, and count from the next step. Angles are measured from the rest pose: how
/// the two bodies stood when the joint woke, or at the first step after it was given another connected body.
/// A joint is destroyed with either of its bodies, and does nothing while one of them is inactive.
class Joint : public Component {
public:
    /// The body at the other end. Unset: the world.
    Ref<RigidBody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);
    /// In the object's local space, so its scale counts.
    Vec3 anchor;
    /// In the object's local space: what a hinge turns about, or a limb twists about. Zero stands for +x.
    Vec3 axis = Axis::Right;
    /// Whether the other end is wherever `anchor` lay in the rest pose, rather than at `connectedAnchor`.
    bool autoConfigureConnectedAnchor = true;
    /// In the connected body's local space.
    Vec3 connectedAnchor;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;
    /// Has no effect, so content cannot set it. Joints always behave as with it off: each is solved as it stands,
    /// also when it cannot be satisfied.
    bool enablePreprocessing = false;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
    void OnValidatePlace() const override;

private:
    friend class Simulation;

    void Awake() final;
    void OnDestroy() final;
    void CaptureRest();
    virtual void Constrain(JointRows& rows) const = 0;
    /// Whether a body that a step left off its anchor is put back.
    virtual bool Projects() const { return false; }

    Ref<RigidBody> connectedBody;
    Ref<RigidBody> ownBody;
    /// Where it stands among the simulation's joints, from `Awake` to `OnDestroy`.
    std::size_t place = 0;
    /// The own body in the space of `restBody`.
    Pose rest;
    Ref<RigidBody> restBody;
};

/// Pulls the two anchors together, or pushes them apart, until their distance is in the slack range.
class SpringJoint final : public Joint {
public:
    /// Force for each unit of stretch.
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void Constrain(JointRows& rows) const override;
};

struct JointLimits {
    /// Degrees about the axis. With the axis along +z, negative is clockwise as the camera sees it.
    float min = 0, max = 0;
    /// The part of its speed with which the body comes back from a limit, 0..1.
    float bounciness = 0;
    /// Radians a second below which it does not bounce.
    float bounceMinVelocity = 0.2f;
    /// Degrees before a limit from which it counts as reached, for a bounce.
    float contactDistance = 0;

    void Fields(FieldVisitor& visit);
    void OnValidate() const;
};

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;

    void Fields(FieldVisitor& visit) override;

private:
    void Constrain(JointRows& rows) const override;
};

/// Holds the two bodies as they stood in the rest pose. A body that is fixed to a kinematic one is shown relative to
/// it, with all that is jointed to it: a ragdoll keeps up with its pin however and whenever that is moved.
class FixedJoint final : public Joint {
    void Constrain(JointRows& rows) const override;
    bool Projects() const override { return true; }
};

/// A ball joint with limits, in degrees. With no swing it is a hinge, as a knee is.
class LimbJoint : public Joint {
public:
    /// About `axis`.
    float minTwist = -180, maxTwist = 180;
    /// How far `axis` itself may lean. Keep it under 140 where the twist is limited.
    float maxSwing = 180;
    /// Whether the anchors are held together. Without, the joint only turns its body and leaves it free to go
    /// anywhere: one to the world with a drive toward its rest keeps a body upright however it is pulled about.
    bool holdAnchors = true;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

protected:
    void Constrain(JointRows& rows) const override;
};

/// For the limbs of a limp ragdoll.
class CharacterJoint final : public LimbJoint {
public:
    /// Whether a limb that a step left out of its socket is put back.
    bool enableProjection = false;

    void Fields(FieldVisitor& visit) override;

private:
    bool Projects() const override { return enableProjection && holdAnchors; }
};

/// Turns a joint toward its target at the speed at which a spring and a damper would balance, with all the torque
/// that this takes up to `maximumForce`. So `positionDamper / positionSpring` is the seconds by which it trails.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = std::numeric_limits<float>::max();

    void Fields(FieldVisitor& visit);
    void OnValidate() const;
};

enum class JointProjectionMode { None, PositionAndRotation };

/// For the limbs of a driven ragdoll.
class ConfigurableJoint final : public LimbJoint {
public:
    /// About `axis`, and across it.
    JointDrive angularXDrive, angularYZDrive;
    /// To turn a limb from the local rotation `rest` to `wanted`, this is `Inverse(wanted) * rest`.
    Quat targetRotation;
    /// Whether a limb that a step left out of its socket is put back. Its rotation is left to the limits.
    JointProjectionMode projectionMode = JointProjectionMode::None;

    void Fields(FieldVisitor& visit) override;

private:
    void Constrain(JointRows& rows) const override;
    bool Projects() const override { return projectionMode != JointProjectionMode::None && holdAnchors; }
};

} // namespace Host
