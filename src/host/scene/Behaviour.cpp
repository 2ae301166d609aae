/*
 * Runs the phases of a frame over the running behaviours, and their routines beside them.
 * Callbacks go through `Guarded`, so an error in one does not keep the others from their turn.
 * `Start` has to come before the other phases, which pass over a behaviour that has not started.
 */
#include "host/scene/Behaviour.h"

#include "host/core/Time.h"
#include "host/scene/ActiveList.h"
#include "host/scene/SceneObject.h"

#include <list>

namespace Host {
namespace {

struct RunningRoutine {
    Ref<Behaviour> owner;
    Routine routine;
    std::int64_t lastFrame = -1;

    /// Resumes the routine unless it has run in this frame, and returns whether it has more to do.
    bool Advance() {
        // Only the object's activity counts here: a disabled behaviour's routines go on.
        if (!owner || !owner->GetSceneObject().ActiveInHierarchy())
            return false;
        // A routine started during `ResumeRoutines` joins the end of the list that is being
        // walked, and would otherwise run twice in that frame.
        if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount())
            return true;
        // Stays true when the routine raises an error, which drops it.
        bool ended = true;
        owner->Guarded([&] { ended = routine.Resume(); });
        return !ended;
    }
};

/// A list, because a running routine may start another.
using RunningRoutines = std::list<RunningRoutine>;

} // namespace

void Behaviour::StartRoutine(Routine routine) {
    RunningRoutine fresh{this, std::move(routine)};
    if (fresh.Advance())
        RunLocal<RunningRoutines>().push_back(std::move(fresh));
}

void Behaviour::OnRunningChanged() {
    if (IsActiveAndEnabled())
        ActiveList<Behaviour>::Add(*this);
    else
        ActiveList<Behaviour>::Remove(*this);
}

void Behaviours::Start() {
    ActiveList<Behaviour>::ForEach([](Behaviour& behaviour) {
        // Marked beforehand, so a `Start` that fails is not tried again.
        if (!std::exchange(behaviour.started, true))
            behaviour.Guarded([&] { behaviour.Start(); });
    });
}

void Behaviours::ResumeRoutines() {
    RunningRoutines& routines = RunLocal<RunningRoutines>();
    for (auto routine = routines.begin(); routine != routines.end();)
        routine = routine->Advance() ? std::next(routine) : routines.erase(routine);
}

void Behaviours::Call(void (Behaviour::*phase)()) {
    ActiveList<Behaviour>::ForEach([&](Behaviour& behaviour) {
        if (behaviour.started)
            behaviour.Guarded([&] { (behaviour.*phase)(); });
    });
}

} // namespace Host
