#pragma once

#include "bridge/SceneObjectEntityPool.h"
#include "lib/core/SceneSingleton.h"

#include <map>

namespace Korvan::KorvanEcsEngineIntegration {

/// One pool for each template. The manager and its pools go with the scene.
class PoolManager final : public KorvanLib::SceneSingleton<PoolManager> {
public:
    static KorvanLib::SceneSingletonAttribute Attribute() {
        return {KorvanLib::SceneSingletonAttribute::Type::CreateOnNewSceneObject, true};
    }

    static SceneObjectEntityPool& GetPool(const Host::SceneObject& objectTemplate);

private:
    static std::shared_ptr<SceneObjectEntityPool> CreatePool(const Host::SceneObject& objectTemplate);

    /// By the template's instance id.
    std::map<int, std::shared_ptr<SceneObjectEntityPool>> poolMap;
};

} // namespace Korvan::KorvanEcsEngineIntegration
