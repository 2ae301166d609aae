#pragma once

#include "host/render/gl/Renderer.h"
#include "host/window/GlSurface.h"
#include "host/window/Rumble.h"

namespace Host {

/// Shows the running engine to a player, and hands it the player's mouse, finger and keys.
/// Make it after the engine and before the first scene loads, and drop it before the engine.
class Window {
public:
    /// Opens at the size of the `Screen`. Made wider than that shape and than 9:16, it shows bars at the sides.
    /// Raises a `std::runtime_error` of one line when there is no usable display or GL.
    Window();

    /// Call it before each frame: queues the input and fits the `Screen` to the window. False once it is closed.
    bool ReadEvents();
    void Show(const DrawList& frame);
    /// The display's refresh rate, or 60 where that is not known: what a `FrameTimer` should hold the frames to.
    float FramesPerSecond() const;

    Renderer& GetRenderer() { return renderer; }

private:
    void FitScreen();
    Vec2 ToScreen(int x, int y) const;

    float widestAspect;
    GlSurface surface;
    Renderer renderer;
    Rumble rumble;
};

/// The folder that the system sets aside for the player's Korvan data. Empty, with a warning, when it cannot be made.
std::string PlayerDataFolder();

} // namespace Host
