#pragma once

#include "host/ui/Button.h"

namespace Host {

/// Turns the pointer into button clicks. Without an active one the UI is shown, but takes no input.
class EventSystem final : public Component {
public:
    /// The first that is active and enabled; false when there is none.
    static Ref<EventSystem> Current();

    /// Whether the pointer was on an image that blocks it, when this frame began.
    /// The mouse (-1) and the first finger (0) are one and the same pointer; no other is followed.
    bool IsPointerOverUi(int pointerId = -1) const { return pointerOverUi && (pointerId == -1 || pointerId == 0); }

    /// For the engine, once the frame's input is read.
    static void DeliverClicks();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Returns the button that is being held, with the pointer still on it.
    Ref<Button> FollowPointer();

    Ref<Button> pressed;
    bool pointerOverUi = false;
};

} // namespace Host
