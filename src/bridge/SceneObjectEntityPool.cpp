/*
 * Hands out inactive views of one template and takes them back, making a new one only when no
 * waiting view is left. It instantiates from its own copy, so later changes to the template do not
 * reach the pool.
 */
#include "bridge/SceneObjectEntityPool.h"

#include "host/content/Instantiate.h"
#include "host/scene/Scene.h"

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Host;

SceneObjectEntityPool::SceneObjectEntityPool(const SceneObject& objectTemplate, Transform& container)
    : container(container) {
    std::unique_ptr<SceneObject> copy = Clone(objectTemplate);
    copy->SetActive(false);
    this->objectTemplate = container.GetSceneObject().AddChild(std::move(copy));
}

SceneObjectEntity& SceneObjectEntityPool::GetView() {
    // A waiting view keeps its last parent, and may have been destroyed with that.
    Ref<SceneObjectEntity> view;
    // Drops destroyed views on the way: if the last of two is gone, both are popped and the first
    // is returned.
    for (; !view && !availableViews.empty(); availableViews.pop_back())
        view = availableViews.back();
    if (!view)
        view = SceneObjectEntity::Of(Instantiate(*objectTemplate, *container));
    view->owner = weak_from_this();
    return *view;
}

// Call this once for each `GetView`: a view listed twice would be handed to two entities.
void SceneObjectEntityPool::ReleaseView(SceneObjectEntity& view) {
    view.entity = Ecs::Entity::Null;
    view.GetSceneObject().SetActive(false);
    availableViews.push_back(view);
}

} // namespace Korvan::KorvanEcsEngineIntegration
