#pragma once

#include "host/physics/Colliders.h"

#include <vector>

/// The bars of the gates that are closed, also of those that no lever opens.
std::vector<Host::Ref<Host::Collider>> ClosedGates();

/// Where the aim may hit the target: the middle and the corners, in the play plane, of its colliders that the aim looks
/// for. Empty when it has none.
std::vector<Host::Vec3> AimPoints(const Host::SceneObject& target);

/// Whether a tap somewhere on the screen would take a shot, by the game's own aim: at a platform that the player does
/// not hold, a lever not yet pulled or a guard not yet hit, with no closed gate in the way.
bool CanShootSomethingInView();
