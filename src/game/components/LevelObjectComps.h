#pragma once

#include "game/Namespace.h"

namespace KorvanGame::inline Components {

/// A web can hold on to it.
struct PlatformComp {};

/// Its trigger kills the player.
struct HazardComp {};

/// A gate. While it is closed, no shot passes it.
struct JointPlatformComp {
    /// The hinge, in the gate object's space.
    Vec3 pivotLocalPos;
    Ref<SceneObject> gateObject;
    bool isOpen = false;
};

/// A lever.
struct WebButtonComp {
    /// The gates that it opens.
    std::vector<Entity> jointPlatformEntities;
    /// Set by the first shot at it, before the web arrives.
    bool activated = false;
};

} // namespace KorvanGame::Components
