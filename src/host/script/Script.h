#pragma once

#include "host/input/Key.h"
#include "host/math/Vector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Host {

/// A script cannot be read. The message begins with the file and the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a player would do, written down: one command a line, and `#` comments. See `Script::Help`.
struct Script {
    struct Command {
        enum class Kind { Wait, Tap, Press, Move, Release, KeyDown, KeyUp, Print, Screenshot };

        Kind kind = Kind::Wait;
        int line = 0;
        float seconds = 0;
        Vec2 position;
        Key key{};
        /// An object's name or a file's path; it may hold spaces.
        std::string name;
    };

    /// The commands, explained for a user.
    static const char* const Help;

    /// `file` names the script in messages. Both raise a `ScriptError`.
    static Script Parse(std::string_view text, std::string file = "script");
    static Script Load(const std::string& path);

    /// How a message about that line begins.
    std::string Place(int line) const { return file + ":" + std::to_string(line) + ": "; }

    std::string file;
    std::vector<Command> commands;
};

/// The finite number that the whole of `text` spells.
std::optional<float> ParseNumber(std::string_view text);

} // namespace Host
