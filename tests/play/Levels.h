#pragma once

#include "host/script/Script.h"

#include <string>

/// The shipped levels, numbered as their files are: from 1.
namespace Levels {

inline constexpr int Count = 20;

inline std::string Name(int level) {
    return (level < 10 ? "0" : "") + std::to_string(level);
}

inline std::string Scene(int level) {
    return "levels/" + Name(level) + ".json";
}

inline std::string ScriptFile(int level) {
    return KORVAN_SCRIPT_FOLDER "/" + Name(level) + ".script";
}

/// It ends once the "Continue" button can be tapped.
inline Host::Script WinningScript(int level) {
    return Host::Script::Load(ScriptFile(level));
}

} // namespace Levels
