#pragma once

#include "game/Namespace.h"

namespace KorvanGame {

/// The platform, lever or enemy at a tapped point of the play plane. The result is not alive when there is none, or
/// when a closed gate stands between it and the player.
Entity FindTarget(Vec3 aimPoint, Vec3 playerPosition);

/// The turn in the play plane that makes the player's up point at the target.
Quat RotationToward(Vec3 playerPosition, Vec3 targetPosition);

} // namespace KorvanGame
