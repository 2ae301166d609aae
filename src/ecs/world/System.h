#pragma once

#include "ecs/storage/DynamicArray.h"
#include "ecs/world/Event.h"

namespace Korvan::Ecs {

class FieldVisitor;
class SystemManager;
class World;

struct DelayedAction {
    /// Seconds left.
    float timer = 0;
    Action action;
};

/// One piece of a level's behaviour, driven by a SystemManager.
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    /// Names the fields that the manager fills before any system wakes, and those that can be tuned:
    ///
    ///     void Fields(FieldVisitor& visit) override {
    ///         visit(playerFilter, levelState);    // Filter<PlayerComp>* and LevelState*
    ///         visit.Tune("speed", speed);
    ///     }
    ///
    /// A system that derives from another calls the base's Fields after naming its own.
    virtual void Fields(FieldVisitor& /*visit*/) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    /// Called, active or not, when the world is destroyed and before its entities are.
    virtual void OnDestroy() {}

    /// Runs the action just before this system's turn in the frame in which `duration` seconds of DTime::deltaTime
    /// have passed, even if the system is switched off. Actions due in one frame run in no promised order. One that
    /// raises stays, and runs again the next frame. Raises ArgumentNullError without an action.
    void CallLater(float duration, Action action);

    /// See SystemManager::SendEvent, in whose header this is defined.
    template <class T>
    void SendEvent(T t);

    /// The groups that switch this system on and off, as a bit mask.
    int groupFlags = 0;
    bool active = true;
    /// Null until the system is added to a manager, as is `manager`.
    World* world = nullptr;
    DynamicArray<DelayedAction> callLaterActions;
    SystemManager* manager = nullptr;

protected:
    System();

private:
    friend class SystemManager;

    void RunDueActions();
};

} // namespace Korvan::Ecs
