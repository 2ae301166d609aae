/*
 * Follows the pointer once a frame: finds the button under it, remembers where a press began, and
 * clicks when the release comes over that same button.
 */
#include "host/ui/EventSystem.h"

#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/scene/ActiveList.h"
#include "host/ui/Layout.h"

#include <utility>

namespace Host {

Ref<EventSystem> EventSystem::Current() {
    return ActiveList<EventSystem>::First();
}

void EventSystem::DeliverClicks() {
    const Ref<EventSystem> current = Current();
    // Without an event system no button is held, so all the listed ones ease back to full size.
    const Ref<Button> held = current ? current->FollowPointer() : nullptr;
    ActiveList<Button>::ForEach([&](Button& button) { button.ShowHeld(&button == held.Get(), Time::DeltaTime()); });
}

Ref<Button> EventSystem::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    const SceneObject* topmost = Screen::Current().Contains(pointer) ? Layout::TopmostAt(pointer) : nullptr;
    pointerOverUi = topmost != nullptr;
    const Ref<Button> hovered = topmost ? topmost->GetComponentInParent<Button>() : nullptr;

    if (Input::PointerPressed() && hovered && hovered->IsActiveAndEnabled())
        pressed = hovered;
    // The press is forgotten on any release, wherever the pointer is. Testing `hovered` as well
    // rules out two nulls being equal. As presses are handled first, a tap within a single frame
    // still clicks.
    if (Input::PointerReleased() && std::exchange(pressed, nullptr) == hovered && hovered)
        hovered->Click();
    return pressed == hovered ? pressed : nullptr;
}

void EventSystem::OnEnable() {
    ActiveList<EventSystem>::Add(*this);
}

void EventSystem::OnDisable() {
    ActiveList<EventSystem>::Remove(*this);
    pressed = nullptr;
    pointerOverUi = false;
}

} // namespace Host
