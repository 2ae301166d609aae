#pragma once

#include "game/Namespace.h"

namespace KorvanGame {

/// The platform, lever or enemy at a tapped point of the play plane. The result is not alive when there is none, or
/// when a closed gate stands between it and the player.
Entity FindTarget(Vec3 aimPoint, Vec3 playerPosition);

/// The room that the body needs beside the line from its middle to a platform, since its web pulls it along that line.
/// A web is shot only if steel leaves the body `ShotRoom`, and falls away once steel leaves it less than `HoldRoom`:
/// the margin between the two keeps a web that has only just landed from falling at once.
constexpr float ShotRoom = 0.15f;
constexpr float HoldRoom = 0.08f;

/// Whether a girder, a ledge or a closed gate comes within `clearance` of the line from a point of the player to a
/// platform, so that a web to it would hang through steel. Lever and enemy webs are not held back by this: they come
/// back at once.
bool IsSceneryInTheWay(Vec3 from, Vec3 platformPosition, float clearance = 0);

/// The turn in the play plane that makes the player's up point at the target.
Quat RotationToward(Vec3 playerPosition, Vec3 targetPosition);

} // namespace KorvanGame
