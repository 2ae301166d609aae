/*
 * Feeds the host's frame callbacks to the systems that load a level and move its periodic movers.
 * Each update sets its delta time on the frame clock first, so that the systems read this frame's
 * step.
 */
#include "game/templates/periodic/PeriodicMovementTestController.h"

#include "bridge/FrameClock.h"
#include "bridge/systems/LevelLoadingSystem.h"
#include "game/templates/periodic/PeriodicTransformationSystem.h"
#include "host/core/Time.h"

namespace KorvanGame::Templates::PeriodicMovement {

void PeriodicMovementTestController::Awake() {
    // The systems are added first, so that the manager's Awake finds them.
    AddSystems();
    systemManager.Awake();
}

void PeriodicMovementTestController::FixedUpdate() {
    Bridge::FrameClock::SetFixedDeltaTime(Host::Time::FixedDeltaTime);
    systemManager.FixedUpdate();
}

void PeriodicMovementTestController::Update() {
    Bridge::FrameClock::SetDeltaTime(Host::Time::DeltaTime());
    systemManager.Update();
}

void PeriodicMovementTestController::AddSystems() {
    systemManager.AddSystem<Bridge::LevelLoadingSystem>(0);
    systemManager.AddSystem<PeriodicTransformationSystem>(0);
}

} // namespace KorvanGame::Templates::PeriodicMovement
