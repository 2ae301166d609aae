#pragma once

#include <string>

namespace Host {

/// The machine that the game runs on.
struct Platform {
    enum class Kind { Desktop, Android };

#ifdef __ANDROID__
    Kind kind = Kind::Android;
#else
    Kind kind = Kind::Desktop;
#endif
    /// Where the save file goes. Empty when the system has no place for it.
    std::string dataFolder;

    bool IsMobile() const {
        return kind != Kind::Desktop;
    }

    /// The platform that the running engine was given.
    static const Platform& Current();
    /// The folder of the running program.
    static std::string ProgramFolder();
};

} // namespace Host
