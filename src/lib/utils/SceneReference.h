#pragma once

#include "host/content/ContentValue.h"

#include <string>

namespace KorvanLib::Utils {

/// Names a scene. Content gives it as the path of the scene's file, and a file that is missing is blamed on the one
/// that names it, rather than found out when the scene is loaded.
class SceneReference {
public:
    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string value) { scenePath = std::move(value); }

    operator const std::string&() const { return scenePath; }

    void Read(const Host::ContentValue& source);

private:
    std::string scenePath;
};

} // namespace KorvanLib::Utils
