#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Entity.h"
#include "host/scene/Transform.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// Holds the entity at a pose relative to another bound entity, and destroys it when that is gone.
struct ParentComp {
    Ecs::Entity parentEntity;
    Host::Vec3 localPosition;
    Host::Quat localRotation;
};

/// The same, under any transform.
struct ParentTransformComp {
    Host::Ref<Host::Transform> parentTransform;
    Host::Vec3 localPosition;
    Host::Quat localRotation;
};

/// An offset that ignores the parent's rotation, for a level's own systems: `ParentSystem` does not read it.
struct ParentNoRotationSyncComp {
    Ecs::Entity parentEntity;
    Host::Vec3 localPosition;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
