#pragma once

#include "host/math/Geometry.h"
#include "host/math/Quaternion.h"
#include "host/scene/Component.h"

#include <optional>

namespace Host {

class RigidBody;

/// A collider's solid as it lies in the world: a box, grown all round by `radius`.
/// So a box has no radius, a sphere no extents, and a capsule extents along one axis only.
struct ColliderShape {
    Vec3 center{};
    Quat rotation{};
    Vec3 extents{}; ///< Half the size of the box.
    float radius = 0;

    Bounds WorldBounds() const;
};

/// A solid that bodies rest on and casts find, or a trigger that reports what enters it. It follows its object's
/// pose, scale and layer, and may be moved or resized every frame. Without a body on or above it, it is static.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    /// Where two solids touch, the lower of their two frictions holds.
    float Friction() const { return friction; }

    /// The body on its object, or else the nearest above; false for a static collider.
    Ref<RigidBody> AttachedBody() const;
    /// Where it is now, also while it is disabled.
    ColliderShape Shape() const;
    /// The same in the unscaled space of its own transform, or of one above it.
    ColliderShape ShapeUnder(const Transform& above) const;
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
    void OnValidatePlace() const override;

protected:
    void MarkResized() { placed.reset(); }

private:
    friend class Simulation;

    struct Placed {
        std::uint32_t worldVersion;
        ColliderShape shape;
        Bounds bounds;
    };

    void OnEnable() final;
    void OnDisable() final;
    /// The extents and the radius under a scale, which is not negative.
    virtual ColliderShape Sized(Vec3 scale) const = 0;
    const Placed& Place() const;

    bool isTrigger = false;
    float friction = 0.6f;
    /// In the object's local space, as the sizes are.
    Vec3 center;
    mutable std::optional<Placed> placed;
    /// Where it stands among the simulation's colliders, while it is enabled.
    std::size_t place = 0;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    ColliderShape Sized(Vec3 scale) const override;

    Vec3 size{1};
};

/// Stays round under an uneven scale: the largest axis counts.
class SphereCollider final : public Collider {
public:
    void SetRadius(float value);

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    ColliderShape Sized(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    void SetSize(float newRadius, float newHeight);

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    ColliderShape Sized(Vec3 scale) const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Direction direction = Direction::Y;
};

} // namespace Host
