#pragma once

#include "game/components/PlayerComp.h"

/// A shot is a chain of phase components on the player: a turn, a flight, and then whatever its target calls for.
/// Each phase's `FinishFunction` begins the next and removes its own component. This is what both modes share of them.
namespace KorvanGame::inline Components {

struct ShotPhase {
    KorvanLib::Utils::Timer timer;
    Ref<WebRendererMono> webRenderer;
    bool isLeft = false;
    bool isFinished = false;

    /// The start of this shot's next phase.
    ShotPhase Next(float duration) const { return {KorvanLib::Utils::Timer(duration), webRenderer, isLeft}; }

    /// True only the first time, so that a phase is never finished twice.
    bool MarkFinished() { return !std::exchange(isFinished, true); }

    /// The shooting hand loses its goal, or turns back to the platform that it has shot at meanwhile.
    void RestHand(Entity player) const;
};

struct Turn : ShotPhase {
    static constexpr float Duration = 0.2f;

    Quat startRot, destRot;
    /// The target is one of these; the other two are never alive.
    Entity platformEntity, webButtonEntity, enemyEntity;
};

struct PlatformFlight : ShotPhase {
    Vec3 destPos;
    Entity platformEntity;

    /// The platform pops and takes the web's spring. A web that its hand let go of in flight does neither.
    void Land(Entity player) const;
};

struct LeverFlight : ShotPhase {
    Vec3 destPos;
    Entity webButtonEntity;

    /// The lever goes down, and its gates swing open.
    void PullLever() const;
};

struct EnemyPull : ShotPhase {
    Vec3 destPos;
    Entity enemyEntity;
    /// A kinematic anchor, and where it sinks to.
    Ref<SceneObject> connectedHandObject;
    Vec3 connectedDestPos;
    /// The head has had its one tug.
    bool addForce = false;

    /// One frame of the pull, after the timer has been advanced.
    void Pull(Vec3 handPosition);
    /// Leaves the enemy to fall out of view.
    void LetGo() const;
};

struct EnemyFlight : ShotPhase {
    Vec3 destPos;
    Entity enemyEntity;

    /// Turns the enemy into a harmless ragdoll, and returns the pull that follows.
    EnemyPull TakeDown(Entity player) const;
};

/// Ends the player's phase of that type early, if it has one.
template <class Phase>
void FinishPhase(Entity player) {
    if (player.HasComponent<Phase>())
        player.GetComponent<Phase>().FinishFunction(player);
}

/// A new shot never waits for an old one: a phase of the same type that is still running ends first.
template <class Phase>
void BeginPhase(Entity player, const Phase& phase) {
    FinishPhase<Phase>(player);
    player.AddComponent<Phase>() = phase;
}

/// Hangs the player from the platform.
void AddWebSpring(const PlayerComp& player, Transform& platform);

} // namespace KorvanGame::Components
