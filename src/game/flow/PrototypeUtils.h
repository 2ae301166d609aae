#pragma once

#include "game/Namespace.h"

namespace KorvanGame::PrototypeUtils {

/// These ask `PrototypeSystem` to conclude the level after `delay` seconds.
void LevelCompleted(Ecs::World& world, float delay);
void LevelFailed(Ecs::World& world, float delay);

void RestartLevel();

} // namespace KorvanGame::PrototypeUtils
