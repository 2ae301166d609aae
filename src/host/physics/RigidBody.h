#pragma once

#include "host/math/Quaternion.h"
#include "host/scene/Component.h"

namespace Host {

class Body;
class ContentValue;
struct Pose;

enum class ForceMode {
    Force,          ///< Acts all through the next step, and only that one.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Acts at once.
    VelocityChange, ///< The same, whatever the mass.
};

/// Some of the world's axes. Content names them in one text: "xy".
struct Axes {
    bool x = false, y = false, z = false;

    void Read(const ContentValue& source);
};

/// Hands an object's pose to the simulation or, when kinematic, lets the pose push other bodies about.
/// Its colliders are those on its object and on descendants without a body of their own.
///
/// The transform shows a dynamic body between its last two steps. A position or a rotation that is written to the
/// transform wins over the simulation, each by itself, and leaves the velocities as they are.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return isKinematic; }
    /// A body that changes kind starts at rest.
    void SetKinematic(bool value);
    /// Moves the centre of mass from where content put it to the middle of the colliders.
    void ResetCenterOfMass() { automaticCenterOfMass = true; }
    /// Per second: a falling body ends at a speed of gravity / drag.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }

    /// The pose at the last step, or as written since. The transform may show one up to a step older.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Takes a kinematic body there in the course of the next step; a dynamic one is put there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// A kinematic body has no velocities, and ignores these and all forces.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
    void OnValidatePlace() const override;

private:
    friend class Body;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Pose CurrentPose() const;

    bool isKinematic = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    Axes freezePosition, freezeRotation;
    /// Whether the centre of mass is the middle of the colliders, rather than `centerOfMass` in local space.
    bool automaticCenterOfMass = true;
    Vec3 centerOfMass;
    std::unique_ptr<Body> body;
};

} // namespace Host
