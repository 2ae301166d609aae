#include "game/web/Aim.h"

#include "game/components/EntityOfCollider.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Physics.h"

using namespace Host;

namespace KorvanGame {
namespace {

/// A finger is not exact: anything this near to the tap is hit.
constexpr float AimRadius = 0.5f;
/// The aim starts this far in front of the play plane, and goes on this far.
constexpr float AimStart = 2;
constexpr float AimDepth = 5;

/// Whether a closed gate stands anywhere on the line. Every bar on it counts, not only the nearest, so that an open
/// gate in front does not hide a closed one; and the line is walked from both ends, since a ray misses a bar that it
/// starts in, as the player's middle may be when his webs press him into one.
bool IsGateInTheWay(Vec3 from, Vec3 to) {
    const auto isClosed = [](const RaycastHit& hit) {
        const Entity gate = EntityOf(hit.collider);
        return gate.IsAlive() && !gate.GetComponent<JointPlatformComp>().isOpen;
    };
    const auto walk = [&](Vec3 start, Vec3 end) {
        // A bar is found where the line enters it, and the walk goes on from just inside.
        constexpr float Inside = 0.01f;
        const Vec3 direction = Normalized(end - start);
        for (float left = Distance(start, end); left > 0;) {
            const auto hit = Physics::Raycast(start, direction, left, LayerMask::Of({PhysicsLayers::JointPlatform}));
            if (!hit)
                return false;
            if (isClosed(*hit))
                return true;
            start = hit->point + direction * Inside;
            left -= hit->distance + Inside;
        }
        return false;
    };
    return walk(from, to) || walk(to, from);
}

} // namespace

Entity FindTarget(Vec3 aimPoint, Vec3 playerPosition) {
    const LayerMask targets = LayerMask::Of({PhysicsLayers::Platform, PhysicsLayers::WebButton, PhysicsLayers::Enemy});
    const auto hit = Physics::SphereCast(aimPoint + Axis::Back * AimStart, AimRadius, Axis::Forward, AimDepth, targets);
    return hit && !IsGateInTheWay(playerPosition, hit->point) ? EntityOf(hit->collider) : Entity::Null;
}

Quat RotationToward(Vec3 playerPosition, Vec3 targetPosition) {
    const Vec3 away = playerPosition - targetPosition;
    return AngleAxis(180 + std::atan2(away.x, away.y) * RadToDeg, Axis::Back);
}

} // namespace KorvanGame
