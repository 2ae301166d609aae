/*
 * Loads the saved data first, because both the vibration setting and the last unlocked level are
 * read from it.
 */
#include "game/flow/Preload.h"

#include "game/flow/CustomSceneManager.h"
#include "game/flow/VibrationManager.h"
#include "lib/data/DataManager.h"

void Preload::Awake() {
    KorvanLib::DataManagement::DataManager::Load();
    VibrationManager::TouchInstance();
    Game::CustomSceneManager::LoadLastUnlockedLevel();
}
