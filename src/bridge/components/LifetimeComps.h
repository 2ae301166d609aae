#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Entity.h"
#include "host/math/Vector.h"

#include <functional>

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// Runs the action, and leaves, in the first update that finds the timer already run out.
struct CallLaterComp {
    /// Seconds left.
    float timer = 0;
    std::function<void(Ecs::Entity)> action;
};

/// Destroys the entity in the first update that finds its time already run out.
struct DestroyLaterComp {
    /// Seconds left.
    float lifeTime = 0;
};

/// Destroys the entity once a box about its position is out of the main camera's view.
struct DestroyOutOfScreenComp {
    Host::Vec3 boundSize;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
