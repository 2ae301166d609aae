#pragma once

#include "host/services/Analytics.h"

#include <string>

/// The game's only contact with the publisher's analytics.
namespace QuarraSdkWrapper {

inline void SendLevelStarted(int levelNo) {
    Host::Analytics::LevelStarted(std::to_string(levelNo));
}

inline void SendLevelComplete(int levelNo, int score) {
    Host::Analytics::LevelFinished(true, static_cast<float>(score), std::to_string(levelNo));
}

} // namespace QuarraSdkWrapper
