#pragma once

#include "host/input/Key.h"
#include "host/math/Vector.h"

namespace Host {

/// The primary pointer (the left mouse button, or the first finger) and the keys, as this frame sees them.
///
/// Events wait in a queue, and a frame takes them in order up to its first change of the button. So a tap that is
/// quicker than a frame is still a press in one frame and a release in the next, each where it happened.
/// Likewise no key changes twice in a frame.
class Input {
public:
    /// Pixels from the bottom left of the screen. A lifted finger stays where it was last.
    static Vec2 PointerPosition();
    /// True from the frame of the press up to, but not in, the frame of the release.
    static bool PointerHeld();
    /// True in the frame of the change only.
    static bool PointerPressed();
    static bool PointerReleased();

    static bool KeyHeld(Key key);
    /// True in the frame of the press only.
    static bool KeyPressed(Key key);

    /// For the window, scripts and tests. Pressing what is held, or releasing what is not, changes nothing.
    static void QueueMove(Vec2 position);
    static void QueuePress(Vec2 position);
    static void QueueRelease();
    static void QueueKey(Key key, bool held);

    /// For the engine: takes this frame's events from the queue.
    static void BeginFrame();
};

} // namespace Host
