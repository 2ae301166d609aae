/*
 * Links an entity to a rigid body of the scene, with no custom reset.
 */
#pragma once

#include "bridge/Namespace.h"
#include "host/physics/RigidBody.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

struct RigidbodyComp {
    Host::Ref<Host::RigidBody> sceneRigidbody;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
