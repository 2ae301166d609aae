/*
 * Keeps one entity with the pointer's state, rewriting the whole component at each update so that
 * no flag outlives its frame.
 */
#include "bridge/systems/RawInputSystem.h"

#include "host/core/Platform.h"
#include "host/input/Input.h"
#include "host/ui/EventSystem.h"

namespace Korvan::Systems {

using namespace Host;
using Components::RawInputComp;

void RawInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rawInputFilter);
}

void RawInputSystem::Awake() {
    const Ecs::Entity entity = world->NewEntity();
    entity.AddComponent<RawInputComp>();
    entity.SetName("RawInput");
}

void RawInputSystem::Update() {
    // A release overrides the other flags: a press and release within one frame gives
    // `isFingerUpThisFrame` alone, with both down flags false.
    const bool released = Input::PointerReleased();
    for (int i : *rawInputFilter)
        rawInputFilter->Get1(i) = {
            .isFingerDown = Input::PointerHeld() && !released,
            .isFingerDownThisFrame = Input::PointerPressed() && !released,
            .isFingerUpThisFrame = released,
            .isOnUI = CheckOnUI(),
            .mouseScreenPos = Vec3(Input::PointerPosition(), 0),
        };
}

bool RawInputSystem::CheckOnUI() {
    // Touch pointers are numbered from 0, so a mobile platform asks about the first finger and
    // others about the mouse.
    return IsOnUI(Platform::Current().IsMobile() ? 0 : -1);
}

bool RawInputSystem::IsOnUI(int fingerId) {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    return eventSystem && eventSystem->IsPointerOverUi(fingerId);
}

} // namespace Korvan::Systems
