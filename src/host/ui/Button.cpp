/*
 * Keeps a list of listeners that may change while a click is walking it, and a press depth that
 * only affects drawing. The event system drives both: `Click` on a release, `ShowHeld` once a
 * frame.
 */
#include "host/ui/Button.h"

#include "host/content/Fields.h"
#include "host/scene/ActiveList.h"

namespace Host {
namespace {

constexpr float PressSeconds = 0.04f;
constexpr float ReleaseSeconds = 0.12f;

} // namespace

void Button::AddListener(Component& owner, std::function<void()> listener) {
    // Erasing would shift the indices that `Click` is using, so dead entries are swept out only
    // between clicks.
    if (clicksInProgress == 0)
        std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
    listeners.push_back({owner, std::move(listener)});
}

void Button::RemoveListeners(const Component& owner) {
    // Blanked, not erased: a click in progress skips the entry, and a later `AddListener` drops
    // it.
    for (Listener& listener : listeners)
        if (listener.owner.Get() == &owner)
            listener = {};
}

void Button::Click() {
    if (!IsActiveAndEnabled())
        return;
    ++clicksInProgress;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        // A copy, since the call may change the list.
        const Listener listener = listeners[i];
        if (listener.owner)
            listener.owner->Guarded(listener.call);
    }
    --clicksInProgress;
}

void Button::ShowHeld(bool held, float seconds) {
    // Held for a frame of 0.02 s, a free button gets to depth 0.5.
    depth = Clamp01(depth + (held ? seconds / PressSeconds : -seconds / ReleaseSeconds));
}

float Button::DrawnScale() const {
    return Lerp(1.0f, pressedScale, depth);
}

void Button::Fields(FieldVisitor& visit) {
    visit("pressedScale", pressedScale);
}

void Button::OnEnable() {
    ActiveList<Button>::Add(*this);
}

void Button::OnDisable() {
    ActiveList<Button>::Remove(*this);
    // Otherwise a button disabled while held would come back drawn as pressed.
    depth = 0;
}

} // namespace Host
