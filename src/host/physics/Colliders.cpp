/*
 * Works out where a collider's solid lies, from its sizes, its center and the transforms above it.
 * Each kind supplies Sized, which gives the extents and radius under a scale, and the base class
 * adds center and rotation, either in the world or relative to a transform above. The world
 * placement is cached until the transform's version changes or MarkResized drops it, so whatever
 * alters a size or the center has to call that.
 */
#include "host/physics/Colliders.h"

#include "host/content/Fields.h"
#include "host/physics/FieldRange.h"
#include "host/physics/Simulation.h"
#include "host/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Host {

constexpr auto EnumNames(CapsuleCollider::Direction) {
    return std::array{"X", "Y", "Z"};
}

Bounds ColliderShape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is the direction of a local axis, so extents of (2, 1, 1) turned a quarter about
    // z give (1, 2, 1). The radius needs no turning, being the same all round.
    return {center,
            glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius};
}

Ref<RigidBody> Collider::AttachedBody() const {
    return GetSceneObject().GetComponentInParent<RigidBody>();
}

ColliderShape Collider::Shape() const {
    return Place().shape;
}

ColliderShape Collider::ShapeUnder(const Transform& above) const {
    // `above` must be this transform or one of its ancestors, or the climb runs past the root. Its
    // position and rotation stay out of the result; only its scale is applied, at the end.
    ColliderShape shape = Sized(glm::abs(GetTransform().LossyScale()));
    shape.center = center;
    for (const Transform* at = &GetTransform(); at != &above; at = at->Parent().Get()) {
        shape.center = at->LocalPosition() + at->LocalRotation() * (shape.center * at->LocalScale());
        shape.rotation = at->LocalRotation() * shape.rotation;
    }
    shape.center *= above.LossyScale();
    return shape;
}

Bounds Collider::WorldBounds() const {
    return Place().bounds;
}

const Collider::Placed& Collider::Place() const {
    const Transform& transform = GetTransform();
    if (!placed || placed->worldVersion != transform.WorldVersion()) {
        ColliderShape shape = Sized(glm::abs(transform.LossyScale()));
        shape.center = transform.TransformPoint(center);
        shape.rotation = transform.Rotation();
        placed = Placed{transform.WorldVersion(), shape, shape.WorldBounds()};
    }
    return *placed;
}

void Collider::Fields(FieldVisitor& visit) {
    visit("isTrigger", isTrigger);
    visit("friction", friction);
    visit("center", center);
}

void Collider::OnValidate() {
    RequireInRange("friction", friction, 0, 1);
    RequireInRange("center", center);
    MarkResized();
}

void Collider::OnValidatePlace() const {
    RequireInWorld("a collider", WorldBounds());
}

void Collider::OnEnable() {
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*this);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    MarkResized();
}

ColliderShape BoxCollider::Sized(Vec3 scale) const {
    return {.extents = glm::abs(size) * scale * 0.5f};
}

void BoxCollider::Fields(FieldVisitor& visit) {
    Collider::Fields(visit);
    visit("size", size);
}

void BoxCollider::OnValidate() {
    Collider::OnValidate();
    // The zero matters: without it the overload for vectors accepts negative values, as it does
    // for the center.
    RequireInRange("size", size, 0);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    MarkResized();
}

ColliderShape SphereCollider::Sized(Vec3 scale) const {
    return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Fields(FieldVisitor& visit) {
    Collider::Fields(visit);
    visit("radius", radius);
}

void SphereCollider::OnValidate() {
    Collider::OnValidate();
    RequireInRange("radius", radius);
}

void CapsuleCollider::SetSize(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    MarkResized();
}

ColliderShape CapsuleCollider::Sized(Vec3 scale) const {
    const int along = static_cast<int>(direction);
    // The remainder picks the two axes across: for Y, which is 1, they are 2 and 0.
    ColliderShape shape{.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // At scale 1, a height of 2 and a radius of 0.5 leave 0.5 on either side of the center, and
    // the round ends make up the rest. A capsule no taller than its two ends becomes a sphere.
    shape.extents[along] = std::max(0.0f, height * scale[along] / 2 - shape.radius);
    return shape;
}

void CapsuleCollider::Fields(FieldVisitor& visit) {
    Collider::Fields(visit);
    visit("radius", radius);
    visit("height", height);
    visit("direction", direction);
}

void CapsuleCollider::OnValidate() {
    Collider::OnValidate();
    RequireInRange("radius", radius);
    RequireInRange("height", height);
}

} // namespace Host
