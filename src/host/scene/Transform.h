#pragma once

#include "host/math/Matrix.h"
#include "host/scene/Component.h"

#include <string_view>

namespace Host {

/// How far from the world's middle anything may stand, on each axis, and how far a solid, a body or an anchor may
/// reach: 2^15; content scales nothing by more either. Within it a float's step is at most 1/512, a tenth of the
/// distance at which solids count as touching, and a box slides down a gentle slope as far as it does at the middle, to
/// the millimetre. Up to 2^16 it slides 2% short, beyond that a quarter short, and at a million it stays where it is.
/// Levels stay within a few hundred.
inline constexpr float WorldReach = 32768;

/// Where a scene object is. Every object has exactly one. Local values are relative to the parent; the others are in
/// world space.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return World().rotation; }
    /// The product of the local scales; inexact under a parent that is both turned and unevenly scaled.
    Vec3 LossyScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 TransformVector(Vec3 local) const { return MultiplyVector(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    /// Differs from an earlier reading whenever this transform or one above it was written in between.
    std::uint32_t WorldVersion() const { return World().version; }

    /// False for a root.
    Ref<Transform> Parent() const;
    /// Makes this the last child of `parent`, or a root when that is false. Either the world pose or the local
    /// values stay. Raises an error for a parent that lies under this transform, and for a template.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    int ChildCount() const;
    /// Raises `std::out_of_range` when there is no such child.
    Transform& Child(int index) const;
    /// The first direct child of that name, active or not.
    Ref<Transform> FindChild(std::string_view name) const;

private:
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (stale)
            Recompute();
        return world;
    }
    void Recompute() const;
    void MarkStale();
    Transform* Above() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    /// Everything below a stale transform is stale too.
    mutable bool stale = true;
};

} // namespace Host
