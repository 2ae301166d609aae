/*
 * Gathers what the engine logs above Info level in two lists, for the target to take or for Fail
 * to print before it aborts.
 */
#include "FuzzRun.h"

#include <cstdio>
#include <cstdlib>

using namespace Host;

FuzzRun::FuzzRun(EngineSettings given)
    : redirection([this](Log::Level level, std::string_view message) {
          if (level != Log::Level::Info)
              (level == Log::Level::Error ? errors : warnings).emplace_back(message);
      }),
      settings(std::move(given)) {
    // Replaces any data folder the caller gave, and must precede Restart, which hands the settings
    // to the engine.
    settings.platform.dataFolder = dataFolder.Path();
    Restart();
}

void FuzzRun::Restart() {
    engine.reset();
    engine.emplace(settings);
}

void FuzzRun::Fail(const std::string& why) const {
    std::fprintf(stderr, "\nFAULT: %s\n", why.c_str());
    for (const std::string& error : errors)
        std::fprintf(stderr, "  logged error: %s\n", error.c_str());
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "  logged warning: %s\n", warning.c_str());
    std::abort();
}
