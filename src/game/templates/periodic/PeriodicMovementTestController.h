/*
 * Owns the world and the system manager of a scene with periodic movers, and passes the host's
 * callbacks on to them.
 */
#pragma once

#include "ecs/world/SystemManager.h"
#include "host/scene/Behaviour.h"

namespace KorvanGame::Templates::PeriodicMovement {

/// Runs a scene's periodic movers, and nothing else.
class PeriodicMovementTestController final : public Host::Behaviour {
private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override { systemManager.LateUpdate(); }
    void OnDestroy() override { gameWorld.Destroy(); }

    void AddSystems();

    // Declared before the manager, which takes its address, so it is built first and destroyed
    // last.
    Korvan::Ecs::World gameWorld;
    Korvan::Ecs::SystemManager systemManager{&gameWorld};
};

} // namespace KorvanGame::Templates::PeriodicMovement
