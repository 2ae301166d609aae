#pragma once

#include "host/Engine.h"
#include "host/core/Log.h"
#include "host/core/ScratchFolder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// One run of the engine for one input of a fuzz target, with a data folder of its own and the log kept for the target
/// to judge. What the target finds wrong it reports with `Fail`, which aborts, so that the fuzzer keeps the input.
class FuzzRun {
public:
    explicit FuzzRun(Host::EngineSettings settings = {});

    /// Ends the run and begins another with the same data folder, as a new start of the program would.
    void Restart();

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    /// Prints the reason and what the log held, and aborts.
    [[noreturn]] void Fail(const std::string& why) const;

    Host::ScratchFolder dataFolder;

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Host::Log::Redirection redirection;
    Host::EngineSettings settings;

public:
    std::optional<Host::Engine> engine;
};
