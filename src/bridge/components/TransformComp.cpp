/*
 * Gives a departing scene object back to its pool while that pool still exists, and destroys it
 * otherwise.
 */
#include "bridge/components/TransformComp.h"

#include "bridge/SceneObjectEntityPool.h"
#include "host/scene/Scene.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

void TransformComp::CustomReset(TransformComp& comp) {
    if (const Host::Ref<SceneObjectEntity> binding = comp.sceneObjectEntity) {
        if (const auto pool = binding->owner.lock())
            pool->ReleaseView(*binding);
        else
            Host::Destroy(binding->GetSceneObject());
    }
    // Drops both references, so the component keeps no released object.
    comp = {};
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
