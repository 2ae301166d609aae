/*
 * Moves the running classic shots on, with one filter per phase. The step functions redraw a web
 * from the hand's present position and return true once their phase is over. AdvanceShots hands
 * each of them to the base's Advance with the matching filter, and leaves the turn to
 * HandleRotatePlayers.
 */
#include "game/classic/ClassicSystems.h"

#include "game/components/EnemyComp.h"
#include "game/constants/Constants.h"

using namespace Host;

namespace KorvanGame::Systems {
namespace {

/// A web counts as arrived after this part of its flight.
constexpr float Arrival = 0.75f;

void DrawWeb(const ShotPhase& phase, Vec3 start, Vec3 end) {
    phase.webRenderer->UpdateLine(start, end);
    phase.webRenderer->FitCollider(start, end);
}

bool Fly(const PlayerComp& player, const ShotPhase& flight, Vec3 destination) {
    const Vec3 hand = player.Hand(flight.isLeft).Position();
    DrawWeb(flight, hand, Lerp(hand, destination, flight.timer.NormalizedTime()));
    // A flight of 0.4 seconds is thus over just after 0.3, with the web drawn about three quarters
    // of the way.
    return flight.timer.NormalizedTime() > Arrival;
}

bool HandleThrowingLines(const PlayerComp& player, const MoveComp& flight) {
    // A flight without a web is over at once and never reaches Fly, which would dereference it.
    return !flight.webRenderer || Fly(player, flight, flight.destPos);
}

/// The web for a lever leaves the hand: it is a short piece, whose tail closes in at the end.
bool HandleThrowingLinesToJointPlatform(const PlayerComp& player, const MoveCompWithAction& flight) {
    const float progress = flight.timer.NormalizedTime();
    Vec3 tail = player.Hand(flight.isLeft).Position();
    const Vec3 head = Lerp(tail, flight.destPos, progress);
    // Once the head is further from the hand than WebLength, the tail follows along the same line.
    // Were WebLength 2 and the head 5 away, the tail would move 3.
    if (const float length = Distance(tail, head); length > Constants::WebLength)
        tail = MoveTowards(tail, flight.destPos, length - Constants::WebLength);
    if (Distance(head, flight.destPos) < 0.1f)
        tail = MoveTowards(tail, flight.destPos, progress);
    // Progress serves as a distance here: at 0.8 the tail moves up to 0.8 units nearer. Close to
    // the target this can come on top of the step above. The tail starts from the hand again on
    // the next call, so the moves do not build up.
    if (progress > Arrival)
        tail = MoveTowards(tail, flight.destPos, progress);
    flight.webRenderer->UpdateLine(tail, head);
    return flight.timer.Done();
}

bool HandleTakeDownEnemies(const PlayerComp& player, const TakeDownEnemyComp& flight) {
    return Fly(player, flight, flight.destPos);
}

bool HandleHittedEnemies(const PlayerComp& player, EnemyHitComp& pull) {
    const Vec3 hand = player.Hand(pull.isLeft).Position();
    // The far end is read from the enemy on each call, not from a stored destination, so the web
    // follows the head as it moves.
    DrawWeb(pull, hand, pull.enemyEntity.GetComponent<EnemyComp>().HeadPosition());
    pull.Pull(hand);
    return pull.timer.Done();
}

} // namespace

void MovementSystem::Fields(Ecs::FieldVisitor& visit) {
    // AdvanceShots dereferences these filters, which start as null, so a filter added there must
    // be listed here too.
    visit(rotatePlayerFilter, movingPlayerFilter, movingJointPlatformFilter, takeDownEnemyFilter, playerHitEnemyFilter);
    WebMovementSystem::Fields(visit);
}

void MovementSystem::AdvanceShots() {
    HandleRotatePlayers(*rotatePlayerFilter);
    Advance(*movingPlayerFilter, HandleThrowingLines);
    Advance(*movingJointPlatformFilter, HandleThrowingLinesToJointPlatform);
    Advance(*takeDownEnemyFilter, HandleTakeDownEnemies);
    Advance(*playerHitEnemyFilter, HandleHittedEnemies);
}

} // namespace KorvanGame::Systems
