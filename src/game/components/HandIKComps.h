#pragma once

#include "game/Namespace.h"

namespace KorvanGame::inline Components {

/// What a hand reaches for. The player has one only while that hand aims at, holds or pulls something.
struct HandGoal {
    /// The head looks there too.
    bool isLast = false;
    Ref<Transform> destTransform;
};

struct LeftHandIKComp : HandGoal {};
struct RightHandIKComp : HandGoal {};

/// Null when that hand has no goal.
const HandGoal* FindHandGoal(Entity player, bool isLeft);
/// The hand, and the head with it, turns to `destination`.
void SetHandGoal(Entity player, bool isLeft, Transform& destination);
void RemoveHandGoal(Entity player, bool isLeft);

} // namespace KorvanGame::Components
