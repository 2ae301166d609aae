#pragma once

#include "bridge/SceneObjectEntity.h"

#include <vector>

namespace Korvan::KorvanEcsEngineIntegration {

/// The reusable instances, or views, of one template. Make it with `std::make_shared`: a view that outlives its pool
/// must be able to tell.
class SceneObjectEntityPool : public std::enable_shared_from_this<SceneObjectEntityPool> {
public:
    SceneObjectEntityPool(const Host::SceneObject& objectTemplate, Host::Transform& container);

    /// An inactive view: the one released last, or else a new one under the container.
    SceneObjectEntity& GetView();
    /// Deactivates the view where it is, and keeps it.
    void ReleaseView(SceneObjectEntity& view);

private:
    /// An inactive copy of the template, so that its instances are inactive too.
    Host::Ref<Host::SceneObject> objectTemplate;
    Host::Ref<Host::Transform> container;
    std::vector<Host::Ref<SceneObjectEntity>> availableViews;
};

} // namespace Korvan::KorvanEcsEngineIntegration
