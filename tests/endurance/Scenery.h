#pragma once

#include "host/physics/Colliders.h"

#include <vector>

/// The steel that stops the player's body in the open level: girders, ledges, and the bars of closed gates. The
/// ground and the unseen walls beside the tower are left out: no web hangs near them.
std::vector<Host::Ref<Host::Collider>> SolidScenery();

/// How deep the straight ribbon from `start` to `end`, `width` wide, lies in `collider`; negative when it stays clear.
float Depth(Host::Vec3 start, Host::Vec3 end, float width, const Host::Collider& collider);

/// How deep the collider lies in the other; negative when they are apart.
float Depth(const Host::Collider& collider, const Host::Collider& other);
