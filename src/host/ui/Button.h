#pragma once

#include "host/scene/Component.h"

#include <functional>
#include <vector>

namespace Host {

/// Is clicked when the pointer goes down and comes up again on an image of its object, or of one below it that has no
/// nearer button. A disabled button takes no clicks, but its images still block them.
class Button final : public Component {
public:
    /// How large the button is drawn while it is held. The area that takes the click stays as it is.
    float pressedScale = 0.9f;

    /// Listeners are called in the order they were added, for as long as their `owner` exists.
    /// One that is added during a click hears the next; one that is removed during a click is not called any more.
    void AddListener(Component& owner, std::function<void()> listener);
    void RemoveListeners(const Component& owner);

    /// Calls the listeners, if the button is active and enabled. An error in one is logged, and the rest are called.
    void Click();

    /// For the event system, once a frame: moves the drawn size toward that of a held or a free button.
    void ShowHeld(bool held, float seconds);
    float DrawnScale() const;

    void Fields(FieldVisitor& visit) override;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Listener> listeners;
    int clicksInProgress = 0;
    /// From 0, free, to 1, fully pressed.
    float depth = 0;
};

} // namespace Host
