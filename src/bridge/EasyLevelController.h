#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/SystemManager.h"
#include "host/scene/Behaviour.h"

namespace Korvan::KorvanEcsEngineIntegration {

class ReplaySystem;

/// The base of a level's one controller. It owns the world and its systems, and hands them the host's frames.
/// An error in `AddSystems` or `OnInject` leaves it without systems.
class EasyLevelController : public Host::Behaviour {
public:
    /// These two exist once the controller has woken.
    Ecs::World& GameWorld() const { return *gameWorld; }
    Ecs::SystemManager& Manager() const { return *systemManager; }

    /// One of the manager's systems. It drives the frames while `record` is false.
    ReplaySystem* replaySystem = nullptr;
    /// Waking sets this just before `OnInject`, which is thus the place to clear it.
    bool record = true;

protected:
    /// Lends the level's shared objects to the systems, with `systemManager->Inject`.
    virtual void OnInject() = 0;
    /// Adds the systems in run order, `LevelLoadingSystem` first. It is called before `OnInject`.
    virtual void AddSystems() = 0;

    std::unique_ptr<Ecs::World> gameWorld;
    std::unique_ptr<Ecs::SystemManager> systemManager;

private:
    void Awake() final;
    void Start() final;
    void FixedUpdate() final;
    void Update() final;
    void LateUpdate() final;
    void OnDestroy() final;

    ReplaySystem& Player() const;
};

} // namespace Korvan::KorvanEcsEngineIntegration
