#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "host/math/Matrix.h"
#include "tween/curves/Easing.h"

#include <optional>

namespace KorvanGame::Templates::PeriodicMovement {

/// What the two kinds of mover share. Their gizmos stay at the pose that the object was bound in.
class PeriodicSerialized : public Bridge::SerializedComponent {
public:
    void Fields(Host::FieldVisitor& visit) override;

    /// Seconds there and back.
    float duration = 1;
    Korvan::Tween::Easing::EaseEnum easingFunction = Korvan::Tween::Easing::EaseEnum::Linear;

protected:
    struct LocalPose {
        Host::Mat4 toParent;
        Host::Quat rotation;
    };

    /// Raises an error for a value that names no curve.
    Korvan::Tween::Easing::EasingFunction Curve() const;
    /// Remembers the present pose as the one that the motion is measured from.
    const LocalPose& Anchor() { return anchor.emplace(PresentPose()); }
    /// Sets the gizmos to green in the space of that pose, and returns it.
    LocalPose BeginGizmos() const;

private:
    LocalPose PresentPose() const;

    std::optional<LocalPose> anchor;
};

/// Moves its object to and fro on a line through where it is authored.
class PeriodicTranslateSerialized final : public PeriodicSerialized {
public:
    void AddComponent(Korvan::Ecs::Entity entity, Korvan::Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;
    void OnDrawGizmos() override;

    /// The line is the object's z axis, tilted down by `angle2` degrees and then turned right by `angle`.
    float angle = 0;
    float angle2 = 0;
    /// The start lies this far ahead, and the end this far behind, at the object's own scale.
    float distance1 = 1;
    float distance2 = 1;

private:
    std::pair<Host::Vec3, Host::Vec3> GetPointLocalPoints() const;
};

/// Swings its object from its authored rotation and back.
class PeriodicRotationSerialized final : public PeriodicSerialized {
public:
    void AddComponent(Korvan::Ecs::Entity entity, Korvan::Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;
    void OnDrawGizmos() override;

    /// Euler degrees.
    Host::Vec3 deltaRotation;
};

} // namespace KorvanGame::Templates::PeriodicMovement
