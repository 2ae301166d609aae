#pragma once

#include "host/math/Quaternion.h"
#include "host/scene/Component.h"

#include <limits>

namespace Host {

class RigidBody;

/// Ties the body of its object to another, or to the world. An object without a body is given a dynamic one.
/// The fields may be written at any time, and count from the next step. Angles are measured from the rest pose: how
/// the two bodies stood when the joint woke, or at the first step after it was given another `connectedBody`.
/// A joint whose connected body is destroyed is destroyed too.
class Joint : public Component {
public:
    /// Unset: the world.
    Ref<RigidBody> connectedBody;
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
    /// Whether a turn that neither body is free to make is left out of the joint, rather than fought over.
    bool enablePreprocessing = true;

    void Fields(FieldVisitor& visit) override;
};

/// Pulls the two anchors together, or pushes them apart, until their distance is in the slack range.
class SpringJoint final : public Joint {
public:
    /// Force for each unit of stretch.
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
};

struct JointLimits {
    /// Degrees about the axis. With the axis along +z, negative is clockwise as the camera sees it.
    float min = 0, max = 0;
    /// The part of its speed with which the body comes back from a limit, 0..1.
    float bounciness = 0;
    /// Radians a second below which it does not bounce.
    float bounceMinVelocity = 0.2f;
    /// Degrees before a limit at which it is looked at; 0 for as early as is needed.
    float contactDistance = 0;
};

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
};

/// Holds the two bodies as they stood in the rest pose.
class FixedJoint final : public Joint {};

/// A ball joint with limits, for a ragdoll's limb.
class CharacterJoint final : public Joint {
public:
    /// Whether a limb that a step left out of its socket is put back.
    bool enableProjection = false;
};

/// A spring that turns a joint toward its target.
struct JointDrive {
    /// Torque for each radian off the target.
    float positionSpring = 0;
    /// Torque for each radian a second.
    float positionDamper = 0;
    /// The most torque, of spring and damper together.
    float maximumForce = std::numeric_limits<float>::max();
};

enum class JointProjectionMode { None, PositionAndRotation };

/// A ball joint with limits and drives.
class ConfigurableJoint final : public Joint {
public:
    /// About `axis`, and across it.
    JointDrive angularXDrive, angularYZDrive;
    /// To turn a limb from the local rotation `rest` to `wanted`, this is `Inverse(wanted) * rest`.
    Quat targetRotation;
    JointProjectionMode projectionMode = JointProjectionMode::None;
};

} // namespace Host
