/*
 * Hooks into the animator's IK pass and points the player's hands at their goals, if they have
 * any. Awake adds a listener to the first player, and each call sets the arms and the look of
 * every player in the filter.
 */
#include "game/systems/PlayerIKSystem.h"

#include "game/components/HandIKComps.h"

#include <stdexcept>

using namespace Host;

namespace KorvanGame::Systems {
namespace {

void Reach(Animator& animator, IKGoal hand, const HandGoal* goal) {
    // Weight 0 leaves the hand to the animation.
    animator.SetIKPositionWeight(hand, goal ? 1 : 0);
    if (!goal)
        return;
    const Vec3 point = goal->destTransform->Position() + Axis::Forward * 0.75f;
    animator.SetIKPosition(hand, point);
    if (goal->isLast) {
        animator.SetLookAtPosition(point);
        animator.SetLookAtWeight(0.5f, 0.5f);
    }
}

} // namespace

void PlayerIKSystem::Awake() {
    if (playerFilter->IsEmpty() || !playerFilter->Get3(0).ikListener)
        throw std::logic_error("the level needs a player, with an AnimatorSerialized that has listenIk set");
    // The listener keeps a bare this pointer, so the system must outlive the calls.
    playerFilter->Get3(0).ikListener->listeners.push_back([this](int ikIdx) { UpdatePlayerIK(ikIdx); });
}

void PlayerIKSystem::UpdatePlayerIK(int /*ikIdx*/) {
    for (int i : *playerFilter) {
        Animator& animator = *playerFilter->Get3(i).animator;
        const HandGoal* left = FindHandGoal(playerFilter->GetEntity(i), true);
        const HandGoal* right = FindHandGoal(playerFilter->GetEntity(i), false);
        // Reach only raises the look's weight, so it is cleared here when neither hand has a goal.
        if (!left && !right)
            animator.SetLookAtWeight(0, 0);
        Reach(animator, IKGoal::LeftHand, left);
        Reach(animator, IKGoal::RightHand, right);
    }
}

} // namespace KorvanGame::Systems
