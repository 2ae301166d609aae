/*
 * Turns the state of one joint into velocity rows for Bullet's solver or, for a spring, into
 * impulses at once. The hold, limit and drive methods compare the poses in `frame`, make a target
 * speed and an impulse range of the error, and append a row. `getInfo1` and `getInfo2` hand the
 * rows over in that order, so they must all be added before the solver asks for their count.
 * `Pull` changes velocities directly and keeps its total in `pulled`.
 */
#include "host/physics/JointRows.h"

#include "host/physics/BulletMath.h"

#include <span>

namespace Host {
namespace {

/// The part of its error that a joint makes up in one step, and the most speed that it may use for that.
constexpr float Correction = 0.5f;
constexpr float MaxCorrectionSpeed = 5;
/// Radians: a limit that is farther off cannot be reached within a step.
constexpr float LimitReach = 0.8f;
constexpr std::array WorldAxes{Axis::Right, Axis::Up, Axis::Forward};

std::array<Vec3, 2> Across(Vec3 axis) {
    btVector3 first, second;
    btPlaneSpace1(ToBullet(axis), first, second);
    return {FromBullet(first), FromBullet(second)};
}

} // namespace

// The frame is a snapshot that is not refreshed, so an object serves a single step. `seconds` is
// divided by and must be above zero.
JointRows::JointRows(btRigidBody& own, btRigidBody& other, const Frame& frame, float seconds)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own, other), frame(frame), seconds(seconds) {}

void JointRows::HoldAnchors() {
    const Vec3 error = frame.otherAnchor - frame.anchor, arm = Arm(), otherArm = OtherArm();
    for (const Vec3& along : WorldAxes) {
        const float speed = CorrectionSpeed(Dot(error, along));
        // The cross products bring in the speed that spin gives the anchor points: Dot(Cross(arm,
        // along), spin) equals Dot(along, Cross(spin, arm)).
        rows[count++] = {along, Cross(arm, along), Cross(otherArm, along), speed, -SIMD_INFINITY, SIMD_INFINITY};
    }
}

void JointRows::HoldRotation() {
    const Vec3 error = TurnBetween(frame.rotation, frame.rest);
    for (const Vec3& about : WorldAxes)
        AddTurn(about, CorrectionSpeed(Dot(error, about)));
}

void JointRows::HoldAxis() {
    const Vec3 restAxis = frame.rest * frame.axis;
    // The turn that leads the axis back, as long as the sine of the angle. It has no part along
    // `restAxis`, so two rows across that suffice.
    const Vec3 error = Cross(frame.rotation * frame.axis, restAxis);
    for (const Vec3& about : Across(restAxis))
        AddTurn(about, CorrectionSpeed(Dot(error, about)));
}

void JointRows::LimitSwing(float degrees) {
    // With no room to lean, a one-sided row would lack a direction at rest, where the cross
    // product is zero.
    if (degrees <= 0)
        return HoldAxis();
    const Vec3 axis = frame.rotation * frame.axis, restAxis = frame.rest * frame.axis;
    const Vec3 back = Normalized(Cross(axis, restAxis));
    if (degrees < 180 && back != Vec3())
        AddLimit(back, (degrees - Angle(axis, restAxis)) * DegToRad, {});
}

void JointRows::LimitTwist(const JointLimits& limits) {
    // Twist is felt halfway between the two axes, and has no meaning once they point nearly apart.
    const Vec3 between = frame.rotation * frame.axis + frame.rest * frame.axis;
    // The sum of two unit vectors is 2 * cos(angle / 2) long, so the limit is dropped once the
    // axes are about 151 degrees apart.
    if (limits.max - limits.min >= 360 || SqrLength(between) < 0.25f)
        return;
    const Quat turn = Inverse(frame.rest) * frame.rotation;
    const float twist = 2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), frame.axis), turn.w);
    const float middle = (limits.min + limits.max) / 2 * DegToRad, range = (limits.max - limits.min) / 2 * DegToRad;
    // A quaternion and its negative are the same rotation, so `twist` may be a full turn off until
    // it is wrapped here. With limits of -30..90 and a twist of 80 degrees, `offMiddle` is 50 and
    // the gaps are 110 and 10.
    const float offMiddle = Repeat(twist - middle + Pi, 2 * Pi) - Pi;
    AddLimit(Normalized(between), range + offMiddle, limits);
    AddLimit(-Normalized(between), range - offMiddle, limits);
}

void JointRows::Drive(Quat offset, const JointDrive& twist, const JointDrive& swing) {
    const Vec3 error = TurnBetween(frame.rotation, frame.rest * offset);
    const auto drive = [&](Vec3 about, const JointDrive& settings) {
        // Spring and damper balance at the end of the step: spring 100, damper 10, 0.02 seconds
        // and an error of 0.6 give 0.6 * 100 / 12 = 5 radians a second, and 100 * (0.6 - 0.1) = 10
        // * 5.
        const float resistance = settings.positionDamper + settings.positionSpring * seconds;
        const float most = settings.maximumForce * seconds;
        if (resistance > 0 && most > 0)
            AddTurn(about, Dot(error, about) * settings.positionSpring / resistance, -most, most);
    };
    drive(frame.rotation * frame.axis, twist);
    for (const Vec3& about : Across(frame.axis))
        drive(frame.rotation * about, swing);
}

void JointRows::Pull(const SpringJoint& spring) {
    const Vec3 span = frame.otherAnchor - frame.anchor;
    const float length = Length(span);
    // With a slack range of 1..3, a length of 4 gives 1, one of 0.5 gives -0.5 and pushes, and one
    // of 2 gives 0.
    const float stretch = length - std::max(spring.minDistance, std::min(length, spring.maxDistance));
    if (stretch == 0)
        return;
    const btVector3 along = ToBullet(Normalized(span)), arm = ToBullet(Arm()), otherArm = ToBullet(OtherArm());
    const float parting = along.dot(m_rbB.getVelocityInLocalPoint(otherArm) - m_rbA.getVelocityInLocalPoint(arm));
    const float yield = m_rbA.computeImpulseDenominator(ToBullet(frame.anchor), along) +
                        m_rbB.computeImpulseDenominator(ToBullet(frame.otherAnchor), along);
    // The force is the one at the end of the step, so that no spring is too stiff for its mass.
    const float resistance = spring.damper + spring.spring * seconds;
    const float wanted = (spring.spring * stretch + resistance * parting) * seconds;
    // `parting` already contains what earlier calls did, so only the difference from `pulled` is
    // applied. The divisor allows for the impulse itself changing `parting`.
    const float impulse = (wanted - pulled) / (1 + resistance * seconds * yield);
    pulled += impulse;
    m_rbA.applyImpulse(along * impulse, arm);
    m_rbB.applyImpulse(along * -impulse, otherArm);
}

void JointRows::getInfo1(btConstraintInfo1* info) {
    *info = {count, 0};
}

void JointRows::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : std::span(rows.data(), count)) {
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[at + axis] = row.linear[axis];
            info->m_J2linearAxis[at + axis] = -row.linear[axis];
            info->m_J1angularAxis[at + axis] = row.angular[axis];
            info->m_J2angularAxis[at + axis] = -row.otherAngular[axis];
        }
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.minImpulse;
        info->m_upperLimit[at] = row.maxImpulse;
        at += info->rowskip;
    }
}

void JointRows::AddTurn(Vec3 about, float speed, float minImpulse, float maxImpulse) {
    rows[count++] = {Vec3(), about, about, speed, minImpulse, maxImpulse};
}

void JointRows::AddLimit(Vec3 away, float gap, const JointLimits& limits) {
    if (gap > LimitReach)
        return;
    // Short of the limit, the row permits just the speed that reaches it: 0.1 radians in 0.02
    // seconds gives -5. At 0.1 radians past it, the speed is 2.5, which leads back.
    float speed = gap > 0 ? -gap / seconds : CorrectionSpeed(-gap);
    const float approach = Dot(away, FromBullet(m_rbB.getAngularVelocity() - m_rbA.getAngularVelocity()));
    const bool arrives = approach * seconds > gap - limits.contactDistance * DegToRad;
    if (limits.bounciness > 0 && arrives && approach > limits.bounceMinVelocity)
        speed = std::max(speed, approach * limits.bounciness);
    // The lower bound of 0 lets the row push away from the limit but not hold the body against it.
    AddTurn(away, speed, 0);
}

float JointRows::CorrectionSpeed(float error) const {
    return std::clamp(error * Correction / seconds, -MaxCorrectionSpeed, MaxCorrectionSpeed);
}

Vec3 JointRows::Arm() const {
    return frame.anchor - FromBullet(m_rbA.getCenterOfMassPosition());
}

Vec3 JointRows::OtherArm() const {
    return frame.otherAnchor - FromBullet(m_rbB.getCenterOfMassPosition());
}

} // namespace Host
