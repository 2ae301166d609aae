#pragma once

#include "bridge/components/TriggerComps.h"
#include "game/Namespace.h"

namespace KorvanGame {

/// The entity bound to the collider's object or to the nearest one above. Without one, the result is not alive.
Entity EntityOf(Ref<Host::Collider> collider);

/// The player, if one of its colliders entered the trigger. Otherwise the result is not alive.
Entity FindPlayer(const Bridge::TriggerEnteredEventComp& event);

} // namespace KorvanGame
