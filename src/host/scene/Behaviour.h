#pragma once

#include "host/scene/Component.h"
#include "host/scene/Routine.h"

namespace Host {

/// A component that the frame calls while it is active and enabled, in the order the behaviours became so.
/// Of objects that wake together, the host's components all wake before the first behaviour.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait now, and on from there once a frame. It is dropped when the behaviour is
    /// destroyed or its object is found inactive.
    void StartRoutine(Routine routine);

protected:
    /// Once, before the behaviour's first `FixedUpdate` and `Update`.
    virtual void Start() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every `Update`, the routines and the animators.
    virtual void LateUpdate() {}

private:
    friend class Behaviours;

    void OnRunningChanged() final;

    bool started = false;
};

/// The phases of a frame, for the engine to call.
class Behaviours {
public:
    static void Start();
    static void FixedUpdate() { Call(&Behaviour::FixedUpdate); }
    static void Update() { Call(&Behaviour::Update); }
    static void ResumeRoutines();
    static void LateUpdate() { Call(&Behaviour::LateUpdate); }

private:
    static void Call(void (Behaviour::*phase)());
};

} // namespace Host
