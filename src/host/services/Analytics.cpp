/*
 * Writes each level event to the log as one line of text.
 */
#include "host/services/Analytics.h"

#include "host/core/Log.h"

#include <sstream>

namespace Host::Analytics {

void LevelStarted(std::string_view level) {
    Log::Info("analytics: level_started " + std::string(level));
}

void LevelFinished(bool win, float score, std::string_view level) {
    std::ostringstream line;
    // Nine significant digits are enough to read any float back exactly: 0.1f appears as
    // 0.100000001.
    line.precision(9);
    line << "analytics: level_finished " << level << " win=" << std::boolalpha << win << " score=" << score;
    Log::Info(line.view());
}

} // namespace Host::Analytics
