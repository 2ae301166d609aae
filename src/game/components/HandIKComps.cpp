/*
 * Gives the goals of both hands one interface, keyed by `isLeft`, so that callers need not name a
 * hand's component type.
 */
#include "game/components/HandIKComps.h"

namespace KorvanGame::inline Components {

const HandGoal* FindHandGoal(Entity player, bool isLeft) {
    // The pointer leads into the component itself, so it must not be kept past the goal's removal.
    if (isLeft)
        return player.HasComponent<LeftHandIKComp>() ? &player.GetComponent<LeftHandIKComp>() : nullptr;
    return player.HasComponent<RightHandIKComp>() ? &player.GetComponent<RightHandIKComp>() : nullptr;
}

void SetHandGoal(Entity player, bool isLeft, Transform& destination) {
    // Both component types consist of nothing but their `HandGoal` base, so `{goal}` fills either
    // one.
    const HandGoal goal{.isLast = true, .destTransform = destination};
    if (isLeft)
        player.AddComponent<LeftHandIKComp>() = {goal};
    else
        player.AddComponent<RightHandIKComp>() = {goal};
}

void RemoveHandGoal(Entity player, bool isLeft) {
    if (isLeft)
        player.RemoveComponent<LeftHandIKComp>();
    else
        player.RemoveComponent<RightHandIKComp>();
}

} // namespace KorvanGame::Components
