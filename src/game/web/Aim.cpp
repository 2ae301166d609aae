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

bool IsGateInTheWay(Vec3 from, Vec3 to) {
    const auto hit =
        Physics::Raycast(from, to - from, Distance(from, to), LayerMask::Of({PhysicsLayers::JointPlatform}));
    const Entity gate = hit ? EntityOf(hit->collider) : Entity::Null;
    return gate.IsAlive() && !gate.GetComponent<JointPlatformComp>().isOpen;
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
