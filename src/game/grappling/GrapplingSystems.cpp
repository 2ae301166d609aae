/*
 * Plays out the phases of a grappling shot by redrawing its web at each step and reporting when
 * the phase's timer has run out. The movement system hands Advance one step function for each kind
 * of flight or pull, and these draw through DrawWeb, which keeps line, tip and collider together.
 * The input system detaches held tips when it wakes, and pauses while a tip is returning.
 */
#include "game/grappling/GrapplingSystems.h"

#include "game/mono/WebTipMono.h"
#include "lib/debug/KorDebug.h"

using namespace Host;

namespace KorvanGame::Systems::GrapplingSystems {
namespace {

/// The line stops one unit short of the tip.
void DrawWeb(const PlayerComp& player, const ShotPhase& phase, Vec3 tip) {
    // The collider spans the whole way to the tip, but the line does not. With the hand at x = 0
    // and the tip at x = 5, the line ends at 4 and the collider at 5.
    const Vec3 hand = player.Hand(phase.isLeft).Position();
    const Vec3 lineEnd = tip - Normalized(tip - hand);
    phase.webRenderer->UpdateLine(hand, lineEnd);
    player.UpdatePlumber(phase.isLeft, lineEnd, tip);
    phase.webRenderer->FitCollider(hand, tip);
    if (const auto looks = player.Plumber(phase.isLeft).GetSceneObject().GetComponent<WebTipMono>())
        looks->web = phase.webRenderer;
}

void DrawWebToward(const PlayerComp& player, const ShotPhase& phase, Vec3 destination, float partOfTheWay) {
    DrawWeb(player, phase, Lerp(player.Hand(phase.isLeft).Position(), destination, partOfTheWay));
}

template <class Flight>
bool Fly(const PlayerComp& player, const Flight& flight) {
    DrawWebToward(player, flight, flight.destPos, flight.timer.NormalizedTime());
    return flight.timer.Done();
}

// A flight without a web is done at once. That test must come first, because DrawWeb dereferences
// the renderer.
bool FlyToPlatform(const PlayerComp& player, const MoveCompG& flight) {
    return !flight.webRenderer || Fly(player, flight);
}

// The tip is worked out again on each call, so the web follows the head, where Fly heads for a
// stored destPos.
bool PullEnemy(const PlayerComp& player, EnemyHitCompG& pull) {
    const Vec3 tip = PointOnHead(pull.enemyEntity.GetComponent<EnemyComp>(), player.Plumber(pull.isLeft), 0.5f);
    KorvanLib::DebugUtils::KorDebug::DrawCross(tip, 0.15f, Colors::Black, 0.1f);
    DrawWeb(player, pull, tip);
    pull.Pull(player.Hand(pull.isLeft).Position());
    return pull.timer.Done();
}

// Runs a flight in reverse: at 0.75 of the timer the tip is 0.25 of the way from the hand to
// startPos.
bool FlyBack(const PlayerComp& player, const BackToTheHandCompG& flight) {
    DrawWebToward(player, flight, flight.startPos, 1 - flight.timer.NormalizedTime());
    return flight.timer.Done();
}

} // namespace

void GrapplingInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(backToTheHandFilter);
    WebInputSystem::Fields(visit);
}

void GrapplingInputSystem::Awake() {
    WebInputSystem::Awake();
    PlayerComp& player = playerFilter->Get1(0);
    for (const bool isLeft : {true, false})
        if (player.IsHolding(isLeft))
            player.Plumber(isLeft).SetParent(nullptr);
}

void GrapplingInputSystem::Update() {
    if (backToTheHandFilter->IsEmpty())
        WebInputSystem::Update();
}

void GrapplingInputSystem::BeginTurn(Entity player, const Turn& turn) {
    FinishPhase<BackToTheHandCompG>(player);
    BeginPhase(player, RotateCompG{turn});
}

void GrapplingMovementSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rotatePlayerFilter, movingPlayerFilter, movingJointPlatformFilter, takeDownEnemyFilter, playerHitEnemyFilter,
          backToTheHandFilter);
    WebMovementSystem::Fields(visit);
}

void GrapplingMovementSystem::AdvanceShots() {
    HandleRotatePlayers(*rotatePlayerFilter);
    Advance(*movingPlayerFilter, FlyToPlatform);
    Advance(*movingJointPlatformFilter, Fly<LeverFlight>);
    Advance(*takeDownEnemyFilter, Fly<EnemyFlight>);
    Advance(*playerHitEnemyFilter, PullEnemy);
    Advance(*backToTheHandFilter, FlyBack);
}

} // namespace KorvanGame::Systems::GrapplingSystems
