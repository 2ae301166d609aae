/*
 * Stores the vibration setting and switches the haptics off where the setting, the device or the
 * platform rules them out.
 */
#include "game/flow/VibrationManager.h"

#include "host/core/Platform.h"
#include "lib/data/DataManager.h"

using namespace Host;
using KorvanLib::DataManagement::DataManager;

namespace {

constexpr const char* VibrationKey = "vibration_on";

} // namespace

bool VibrationManager::VibrationOn() {
    // A player who has never chosen counts as having it on.
    return DataManager::GetBool(VibrationKey, true);
}

void VibrationManager::SetVibrationOn(bool value) {
    if (!value)
        Haptics::SetActive(false);
    DataManager::SetBool(VibrationKey, value);
}

void VibrationManager::OnAwake() {
    // Reads the stored setting, so the saved data must be loaded before the instance is created.
    if (!Haptics::Supported() || !VibrationOn() || Platform::Current().kind == Platform::Kind::Android)
        Haptics::SetActive(false);
}
