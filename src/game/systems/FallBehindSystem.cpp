#include "game/systems/FallBehindSystem.h"

#include <algorithm>

using namespace Host;

namespace KorvanGame::Systems {
namespace {

/// Behind the player's back, which comes to about 0.5, and before the tower's face at 1.5.
constexpr float FallDepth = 1;
/// He comes most of the way there in this many seconds, at up to that many units a second.
constexpr float DriftTime = 0.1f;
constexpr float DriftSpeed = 6;

} // namespace

void FallBehindSystem::Update() {
    for (int i : *fallingEnemyFilter) {
        float& delay = fallingEnemyFilter->Get2(i).delay;
        if (delay > 0) {
            delay -= DTime::deltaTime;
            continue;
        }
        // Each body is drawn to that depth, so that he falls flat, as he stood, and reaches no nearer the player.
        for (const Ref<RigidBody> body : fallingEnemyFilter->Get1(i).ragdollRbs) {
            const Vec3 velocity = body->Velocity();
            const float drift = std::clamp((FallDepth - body->Position().z) / DriftTime, -DriftSpeed, DriftSpeed);
            body->SetVelocity({velocity.x, velocity.y, drift});
        }
    }
}

} // namespace KorvanGame::Systems
