/*
 * Finds or makes the pool for a template, and gives each pool a container object of its own in the
 * scene.
 */
#include "bridge/PoolManager.h"

#include "host/scene/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/RectTransform.h"

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Host;

SceneObjectEntityPool& PoolManager::GetPool(const SceneObject& objectTemplate) {
    // A new id gets an empty entry here, which the assignment below fills through the reference.
    // If `CreatePool` throws, the entry stays empty and the next call tries again.
    std::shared_ptr<SceneObjectEntityPool>& pool = Instance()->poolMap[objectTemplate.InstanceId()];
    if (!pool)
        pool = CreatePool(objectTemplate);
    return *pool;
}

std::shared_ptr<SceneObjectEntityPool> PoolManager::CreatePool(const SceneObject& objectTemplate) {
    SceneObject& container = CreateObject("POOL - " + objectTemplate.Name());
    // UI elements are drawn only under a canvas, so the container of a UI template has to be one.
    if (objectTemplate.GetComponent<RectTransform>()) {
        container.AddComponent<Canvas>().renderMode = RenderMode::ScreenSpaceOverlay;
        CanvasScaler& scaler = container.AddComponent<CanvasScaler>();
        scaler.referenceResolution = {1920, 1080};
        scaler.matchWidthOrHeight = 0.5f;
    }
    return std::make_shared<SceneObjectEntityPool>(objectTemplate, container.GetTransform());
}

} // namespace Korvan::KorvanEcsEngineIntegration
