/*
 * Gives game code short calls to end or restart a level. An outcome becomes a new entity with a
 * delay, which `PrototypeSystem` finds through its filters, while a restart goes straight to the
 * scene manager.
 */
#include "game/flow/PrototypeUtils.h"

#include "game/flow/CustomSceneManager.h"
#include "game/flow/PrototypeSystem.h"

namespace KorvanGame::PrototypeUtils {

void LevelCompleted(Ecs::World& world, float delay) {
    world.NewEntity().AddComponent<Systems::PrototypeSystem::LevelCompleteComp>().delay = delay;
}

void LevelFailed(Ecs::World& world, float delay) {
    world.NewEntity().AddComponent<Systems::PrototypeSystem::LevelFailedComp>().delay = delay;
}

void RestartLevel() {
    Game::CustomSceneManager::RestartLevel();
}

} // namespace KorvanGame::PrototypeUtils
