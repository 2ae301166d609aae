#pragma once

#include "host/input/Screen.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the command line asks for; `Help` explains it.
struct Options {
    static const char* const Usage;
    static const char* const Help;

    /// Takes the arguments after the program's name. Raises a `UsageError`.
    static Options Parse(std::span<char*> arguments);

    bool help = false;
    std::string sceneFile;
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<float> seconds;
    std::optional<float> fps;
    Host::Screen screen;
    std::optional<std::string> dataFolder;
    bool gizmos = false;
};
