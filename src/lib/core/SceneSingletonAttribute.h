#pragma once

#include <string>
#include <vector>

namespace KorvanLib {

/// How a `SceneSingleton` comes to exist, and how long it lives.
struct SceneSingletonAttribute {
    enum class Type { ExistsInScene, LoadedFromResources, CreateOnNewSceneObject };

    SceneSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad, std::string resourcesPath = "")
        : SceneSingletonAttribute(std::vector{singletonCreateType}, destroyInstanceOnLevelLoad,
                                  std::move(resourcesPath)) {}
    SceneSingletonAttribute(std::vector<Type> priority, bool destroyInstanceOnLevelLoad, std::string resourcesPath = "")
        : singletonTypePriority(std::move(priority)), destroyOnLoad(destroyInstanceOnLevelLoad),
          resourcesLoadPath(std::move(resourcesPath)) {}

    /// The ways to try, in order.
    std::vector<Type> singletonTypePriority;
    /// When false, the instance's object is kept across scene loads.
    bool destroyOnLoad;
    /// The name of the template for `LoadedFromResources`.
    std::string resourcesLoadPath;
    bool allowSetInstance = false;
};

} // namespace KorvanLib
