#pragma once

#include "bridge/SceneObjectEntity.h"
#include "ecs/storage/ComponentMarkers.h"
#include "host/scene/SceneObject.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// The scene object of a bound entity. When this leaves the entity, the object is destroyed or goes back to its pool.
struct TransformComp : Ecs::IComponentCustomReset<TransformComp> {
    Host::Ref<Host::Transform> transform;
    Host::Ref<SceneObjectEntity> sceneObjectEntity;

    static void CustomReset(TransformComp& comp);
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
