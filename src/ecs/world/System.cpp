#include "ecs/world/System.h"

#include "ecs/storage/Errors.h"
#include "ecs/world/DTime.h"

namespace Korvan::Ecs {
namespace {

constexpr int InitialCallLaterActions = 8;

} // namespace

System::System() : callLaterActions(InitialCallLaterActions) {}

System::~System() = default;

void System::CallLater(float duration, Action action) {
    // An empty action would fail only when due, and again every frame after.
    if (!action)
        RaiseArgumentNull("action");
    callLaterActions.Add() = {duration, std::move(action)};
}

void System::RunDueActions() {
    for (int i = 0; i < callLaterActions.numberOfItems;) {
        callLaterActions[i].timer -= DTime::deltaTime;
        if (callLaterActions[i].timer <= 0) {
            // The action runs from outside the array, which it may grow.
            Action action = std::move(callLaterActions[i].action);
            try {
                action();
            } catch (...) {
                callLaterActions[i].action = std::move(action);
                throw;
            }
            callLaterActions.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

} // namespace Korvan::Ecs
