#pragma once

#include <string_view>

/// The events that a publisher would count. They go to the log, and nowhere else.
namespace Host::Analytics {

/// Logs "analytics: level_started 3".
void LevelStarted(std::string_view level);
/// Logs "analytics: level_finished 3 win=true score=0".
void LevelFinished(bool win, float score, std::string_view level);

} // namespace Host::Analytics
