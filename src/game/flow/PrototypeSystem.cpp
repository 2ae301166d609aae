/*
 * Watches for entities that carry a win or a loss, counts down the delay of the first one, and
 * then concludes the level. The shared level state shows the outcome at once, while the popup, and
 * for a win the saving and reporting, wait for the countdown.
 */
#include "game/flow/PrototypeSystem.h"

#include "bridge/SceneObjectEntity.h"
#include "game/flow/CustomSceneManager.h"
#include "game/flow/QuarraSdkWrapper.h"

using Game::CustomSceneManager;

namespace KorvanGame::Systems {
namespace {

/// Counts `delay` down, and returns true from the update after the one in which it ran out.
bool HasRunOut(float& delay) {
    // A delay of 0.02 with steps of 0.016 goes to 0.004 and then to -0.012, returning false both
    // times; the third call returns true. A delay of 0 returns true at once.
    if (delay <= 0)
        return true;
    delay -= DTime::deltaTime;
    return false;
}

} // namespace

void PrototypeSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(levelCompleteFilter, levelFailedFilter, templateReferences, levelState);
}

void PrototypeSystem::Awake() {
    QuarraSdkWrapper::SendLevelStarted(CustomSceneManager::CurrentLevel());
}

void PrototypeSystem::Update() {
    if (!levelCompleteFilter->IsEmpty()) {
        levelState->levelCompleted = true;
        if (HasRunOut(levelCompleteFilter->Get1(0).delay))
            ConcludeCompletion();
    } else if (!levelFailedFilter->IsEmpty()) {
        levelState->levelFailed = true;
        if (HasRunOut(levelFailedFilter->Get1(0).delay))
            ConcludeFailure();
    }
}

void PrototypeSystem::ConcludeCompletion() {
    active = false;
    // Raises only the saved progress, so `CurrentLevel()` still names the finished level in the
    // report below.
    CustomSceneManager::LevelComplete();
    QuarraSdkWrapper::SendLevelComplete(CustomSceneManager::CurrentLevel(), 0);
    Bridge::SceneObjectEntity::CreateEntityRecursive(*world, *templateReferences->levelCompletePopupTemplate);
}

void PrototypeSystem::ConcludeFailure() {
    active = false;
    Bridge::SceneObjectEntity::CreateEntityRecursive(*world, *templateReferences->levelFailedPopupTemplate);
}

} // namespace KorvanGame::Systems
