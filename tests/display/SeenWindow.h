#pragma once

#include <cstdint>
#include <vector>

/// The game's window as the X server has it: what a player sees, and what a window manager does.
/// Both raise an error when the display has no such window.
namespace SeenWindow {

struct Picture {
    struct Pixel {
        std::uint8_t red, green, blue;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// From the top left, as xdotool counts.
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
};

Picture Look();

/// What the close button does. xdotool can only ask a window manager for that, and there is none.
void Close();

} // namespace SeenWindow
