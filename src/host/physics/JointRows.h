#pragma once

#include "host/physics/Joints.h"
#include "host/physics/Pose.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

namespace Host {

/// What one joint asks of the solver in one step. Each row holds the speed of the joint's own body, relative to the
/// other, along or about one direction.
class JointRows final : public btTypedConstraint {
public:
    /// The anchors are in world space. `rest` is the rotation that the own body would have in the rest pose, as the
    /// other body now stands; `axis` is a unit vector in the own body's space.
    struct Frame {
        Vec3 anchor, otherAnchor;
        Quat rotation, rest;
        Vec3 axis;
    };

    JointRows(btRigidBody& own, btRigidBody& other, const Frame& frame, float seconds);

    void HoldAnchors();
    void HoldRotation();
    /// Leaves only the twist about the axis free.
    void HoldAxis();
    /// Keeps the axis within that many degrees of where it rests.
    void LimitSwing(float degrees);
    void LimitTwist(const JointLimits& limits);
    /// Turns toward `offset`, which is a rotation from the rest pose in the own body's space.
    void Drive(Quat offset, const JointDrive& twist, const JointDrive& swing);
    /// Acts at once and adds no row: the solver has no soft rows. Another call corrects the pull for what other
    /// springs have done since.
    void Pull(const SpringJoint& spring);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    struct Row {
        Vec3 linear, angular, otherAngular;
        float speed, minImpulse, maxImpulse;
    };

    void AddTurn(Vec3 about, float speed, float minImpulse = -SIMD_INFINITY, float maxImpulse = SIMD_INFINITY);
    /// `gap` is the radians left before the limit; `away` is the axis of a turn that widens it.
    void AddLimit(Vec3 away, float gap, const JointLimits& limits);
    float CorrectionSpeed(float error) const;
    Vec3 Arm() const;
    Vec3 OtherArm() const;

    Frame frame;
    float seconds;
    float pulled = 0;
    /// Three each for the anchors and the drives, two each for swing and twist.
    std::array<Row, 10> rows;
    int count = 0;
};

} // namespace Host
