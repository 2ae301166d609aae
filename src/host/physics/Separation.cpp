#include "host/physics/Separation.h"

#include "host/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Host {
namespace {

/// Any collider as one Bullet shape, made on the stack: so a resized collider has nothing to rebuild.
class RoundedBox final : public btConvexInternalShape {
public:
    explicit RoundedBox(const ColliderShape& shape) {
        // Bullet is fast and exact only while the cores stay apart, so a box gives up a thin skin of its own.
        const Vec3 extents = shape.extents;
        const float skin = std::min({0.02f, extents.x, extents.y, extents.z});
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_implicitShapeDimensions = ToBullet(extents - skin);
        m_collisionMargin = shape.radius + skin;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& toward) const override {
        return m_implicitShapeDimensions * btVector3(Sign(toward.x()), Sign(toward.y()), Sign(toward.z()));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* toward, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(toward[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }
};

/// Exact, which casts need, and many times cheaper than the general search.
Separation SeparateSphere(Vec3 center, float radius, const ColliderShape& shape) {
    const Vec3 local = Inverse(shape.rotation) * (center - shape.center);
    const Vec3 outside = local - glm::clamp(local, -shape.extents, shape.extents);
    float fromCore = Length(outside);
    Vec3 normal;
    if (fromCore > 0) {
        normal = outside / fromCore;
    } else {
        const Vec3 depths = shape.extents - glm::abs(local);
        const int face = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x <= depths.z ? 0 : 2;
        normal[face] = Sign(local[face]);
        fromCore = -depths[face];
    }
    normal = shape.rotation * normal;
    const float fromSurface = fromCore - shape.radius;
    return {fromSurface - radius, center - normal * fromSurface, normal};
}

} // namespace

Separation Separate(const ColliderShape& first, const ColliderShape& second) {
    if (first.extents == Vec3())
        return SeparateSphere(first.center, first.radius, second);

    const RoundedBox firstBox(first), secondBox(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(Pose{first.center, first.rotation});
    input.m_transformB = ToBullet(Pose{second.center, second.rotation});
    btPointCollector nearest;
    btGjkPairDetector(&firstBox, &secondBox, &simplex, &penetration).getClosestPoints(input, nearest, nullptr);
    // The search gives up on cores that cross without any volume, as those of two capsules in one plane do.
    if (!nearest.m_hasResult)
        return SeparateSphere(first.center, first.radius, second);
    return {nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

std::optional<SweepHit> Sweep(ColliderShape moving, Vec3 direction, float maxDistance, const ColliderShape& still) {
    constexpr float Touching = 0.0001f;
    constexpr int MaxAdvances = 32;
    const Vec3 start = moving.center;
    float travelled = 0;
    // Each advance goes up to the plane between the shapes, which no convex shape reaches past.
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const Separation gap = Separate(moving, still);
        if (gap.distance <= Touching)
            return SweepHit{travelled, gap};
        const float approach = -Dot(direction, gap.normal);
        if (approach <= 0)
            break;
        travelled += gap.distance / approach;
        if (travelled > maxDistance)
            break;
        moving.center = start + direction * travelled;
    }
    return std::nullopt;
}

} // namespace Host
