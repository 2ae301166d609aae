#pragma once

#include "game/Namespace.h"
#include "host/navigation/NavAgent.h"

namespace KorvanGame::inline Components {

/// Whoever steers the entity writes `targetPos` and `active`.
struct NavAgentComp {
    Ref<Host::NavAgent> agent;
    /// Authored, but not obeyed: every agent turns at `NavAgentSystem::TurnRate`.
    float turningSpeed = 0;
    float stoppingDistance = 0;
    bool active = false;
    Vec3 targetPos;
};

} // namespace KorvanGame::Components
