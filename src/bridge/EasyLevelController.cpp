/*
 * Turns the host's callbacks into calls on a world and a manager of systems, both created on
 * waking. While `record` is true, frames go to the manager; otherwise `Update` and `LateUpdate` go
 * to the replay system and fixed steps do nothing.
 */
#include "bridge/EasyLevelController.h"

#include "bridge/FrameClock.h"
#include "bridge/replay/ReplaySystem.h"
#include "host/core/Errors.h"
#include "host/core/Time.h"

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Ecs;

void EasyLevelController::Awake() {
    gameWorld = std::make_unique<World>();
    systemManager = std::make_unique<SystemManager>(gameWorld.get());
    try {
        AddSystems();
        record = true;
        OnInject();
    } catch (...) {
        // The host goes on calling, and systems whose fields were never filled must not run.
        systemManager = std::make_unique<SystemManager>(gameWorld.get());
        // This may have pointed at a system of the manager just replaced. With `record` true
        // again, the frames go to the empty manager and do not ask for a player.
        replaySystem = nullptr;
        record = true;
        throw;
    }
    systemManager->Awake();
}

void EasyLevelController::Start() {
    systemManager->Start();
}

void EasyLevelController::FixedUpdate() {
    if (!record)
        return;
    // The clock is set first, so that systems can read the length of this step.
    FrameClock::SetFixedDeltaTime(Host::Time::FixedDeltaTime);
    systemManager->FixedUpdate();
}

void EasyLevelController::Update() {
    if (!record)
        return Player().ReplayUpdate();
    FrameClock::SetDeltaTime(Host::Time::DeltaTime());
    systemManager->Update();
}

void EasyLevelController::LateUpdate() {
    if (!record)
        return Player().ReplayLateUpdate();
    systemManager->LateUpdate();
}

void EasyLevelController::OnDestroy() {
    gameWorld->Destroy();
}

// Reached only while `record` is false, when `replaySystem` must have been set.
ReplaySystem& EasyLevelController::Player() const {
    if (!replaySystem)
        throw Host::NullReferenceError("a controller that does not record needs a replay system");
    return *replaySystem;
}

} // namespace Korvan::KorvanEcsEngineIntegration
