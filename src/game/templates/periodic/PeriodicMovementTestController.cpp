#include "game/templates/periodic/PeriodicMovementTestController.h"

#include "bridge/systems/LevelLoadingSystem.h"
#include "game/templates/periodic/PeriodicTransformationSystem.h"
#include "host/core/Time.h"

using Korvan::Ecs::DTime;

namespace KorvanGame::Templates::PeriodicMovement {

void PeriodicMovementTestController::Awake() {
    AddSystems();
    systemManager.Awake();
}

void PeriodicMovementTestController::FixedUpdate() {
    DTime::fixedDeltaTime = Host::Time::FixedDeltaTime;
    systemManager.FixedUpdate();
}

void PeriodicMovementTestController::Update() {
    DTime::deltaTime = Host::Time::DeltaTime();
    systemManager.Update();
}

void PeriodicMovementTestController::AddSystems() {
    systemManager.AddSystem<Bridge::LevelLoadingSystem>(0);
    systemManager.AddSystem<PeriodicTransformationSystem>(0);
}

} // namespace KorvanGame::Templates::PeriodicMovement
