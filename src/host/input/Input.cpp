/*
 * Holds pointer and key events in a queue in the run's state until `BeginFrame` applies them. The
 * queries read only what has been applied, so their answers stay the same until the next frame
 * begins. The changed flags last one frame, while the position and the held flags carry over.
 */
#include "host/input/Input.h"

#include "host/core/RunLocal.h"

#include <bitset>
#include <utility>

namespace Host {
namespace {

struct Event {
    enum class Kind { Move, Button, Key };

    Kind kind;
    Vec2 position{};
    bool held = false;
    std::size_t key = 0;
};

struct InputState {
    /// False when the event has to wait for the next frame.
    bool Take(const Event& event) {
        switch (event.kind) {
        case Event::Kind::Move:
            position = event.position;
            break;
        case Event::Kind::Button:
            // Compares the old state with the new one, so a repeated press or release is no change
            // and does not end the frame's intake.
            buttonChanged = std::exchange(buttonHeld, event.held) != event.held;
            break;
        case Event::Kind::Key:
            // Tested before the changed flag, so a repeat of the present state is used up and
            // never holds up the queue.
            if (keysHeld[event.key] == event.held)
                break;
            // A press and a release of one key queued together thus fall in two frames. The
            // refused event stays first in the queue, and all behind it wait too, which keeps the
            // order.
            if (keysChanged[event.key])
                return false;
            keysHeld[event.key] = event.held;
            keysChanged[event.key] = true;
            break;
        }
        return true;
    }

    std::vector<Event> queue;
    Vec2 position;
    bool buttonHeld = false;
    bool buttonChanged = false;
    std::bitset<KeyCount> keysHeld;
    std::bitset<KeyCount> keysChanged;
};

InputState& State() {
    return RunLocal<InputState>();
}

} // namespace

Vec2 Input::PointerPosition() {
    return State().position;
}

bool Input::PointerHeld() {
    return State().buttonHeld;
}

bool Input::PointerPressed() {
    // The changed flag alone does not tell a press from a release; the held flag decides.
    return State().buttonChanged && State().buttonHeld;
}

bool Input::PointerReleased() {
    return State().buttonChanged && !State().buttonHeld;
}

bool Input::KeyHeld(Key key) {
    return State().keysHeld[static_cast<std::size_t>(key)];
}

bool Input::KeyPressed(Key key) {
    return KeyHeld(key) && State().keysChanged[static_cast<std::size_t>(key)];
}

void Input::QueueMove(Vec2 position) {
    State().queue.push_back({.kind = Event::Kind::Move, .position = position});
}

void Input::QueuePress(Vec2 position) {
    // The move goes first, so the pointer is already in place in the frame that sees the press.
    QueueMove(position);
    State().queue.push_back({.kind = Event::Kind::Button, .held = true});
}

void Input::QueueRelease() {
    State().queue.push_back({.kind = Event::Kind::Button, .held = false});
}

void Input::QueueKey(Key key, bool held) {
    State().queue.push_back({.kind = Event::Kind::Key, .held = held, .key = static_cast<std::size_t>(key)});
}

void Input::BeginFrame() {
    InputState& state = State();
    state.buttonChanged = false;
    state.keysChanged.reset();
    auto next = state.queue.begin();
    // The event that changes the button is itself taken; the loop stops before the one after it.
    // Going on could overwrite the changed flag and lose the press.
    while (next != state.queue.end() && !state.buttonChanged && state.Take(*next))
        ++next;
    state.queue.erase(state.queue.begin(), next);
}

} // namespace Host
