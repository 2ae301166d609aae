#pragma once

#include "host/physics/Colliders.h"

#include <vector>

/// The steel that stops the player's body in the open level: girders, ledges, and the bars of closed gates. The
/// ground and the unseen walls beside the tower are left out: no web hangs near them.
std::vector<Host::Ref<Host::Collider>> SolidScenery();

/// The solid scenery that the player's body meets, and so the only steel that his webs can press him against: girders
/// and ledges that stand back from him let him pass in front.
std::vector<Host::Ref<Host::Collider>> SteelInThePlayersWay();

/// How deep the straight ribbon from `start` to `end`, `width` wide, lies in `collider`; negative when it stays clear.
float Depth(Host::Vec3 start, Host::Vec3 end, float width, const Host::Collider& collider);

/// Whether the body touches the steel, and a pull along `pull` presses it in rather than along or away.
bool IsPressedInto(const Host::Collider& body, const Host::Collider& steel, Host::Vec3 pull);

/// Whether a body that would hang where `body` stands meets the steel other than by standing on it, so that the steel
/// pushes it aside and its webs then press it back in.
bool RestsAgainst(const Host::ColliderShape& body, const Host::ColliderShape& steel);
