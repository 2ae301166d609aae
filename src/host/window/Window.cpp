/*
 * Turns SDL's events into queued input and puts finished frames on the surface.
 * `Screen::Current()` is the shared state: `FitScreen` writes its size from the window's pixels,
 * and `ToScreen` reads it to place the pointer. The fit therefore has to come before the events
 * are mapped, which `ReadEvents` sees to.
 */
#include "host/window/Window.h"

#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"

#include <SDL.h>

namespace Host {

// The widest shape is taken before `FitScreen` first overwrites the screen's size; later it would
// only reflect the window.
Window::Window()
    : widestAspect(std::max(Screen().Aspect(), Screen::Current().Aspect())),
      surface(GlSurface::Kind::Window, Screen::Current().width, Screen::Current().height) {
    Screen::Current().dpi = surface.Dpi();
    FitScreen();
}

bool Window::ReadEvents() {
    SDL_PumpEvents();
    // Pumping first lets a resize take effect, so the events below are mapped with the new size.
    FitScreen();
    // SDL reports the first finger as the mouse's left button.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Presses on the side bars are dropped. Moves and releases are not tested, so a drag
            // that ends on a bar still lets go.
            if (const Vec2 point = ToScreen(event.button.x, event.button.y);
                event.button.button == SDL_BUTTON_LEFT && Screen::Current().Contains(point))
                Input::QueuePress(point);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueueRelease();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym)))
                Input::QueueKey(*key, event.type == SDL_KEYDOWN);
            break;
        }
    }
    return true;
}

void Window::Show(const DrawList& frame) {
    const glm::ivec2 pixels = surface.PixelSize();
    renderer.Draw(frame);
    renderer.Present(pixels.x, pixels.y);
    surface.Swap();
}

float Window::FramesPerSecond() const {
    constexpr int Usual = 60;
    const int rate = surface.RefreshRate();
    return static_cast<float>(rate > 0 ? rate : Usual);
}

// Takes the full height and cuts the width to the widest shape: at 9:16, a window of 1920 by 1080
// pixels gives a screen of 608 by 1080. The lower limit of 1 keeps a window without area from
// giving a zero size.
void Window::FitScreen() {
    const glm::ivec2 pixels = surface.PixelSize();
    Screen& screen = Screen::Current();
    screen.height = std::max(pixels.y, 1);
    screen.width = std::max(std::min(pixels.x, static_cast<int>(std::lround(screen.height * widestAspect))), 1);
}

// Scales from window units to pixels, takes off the left bar and turns y to run upwards. The half
// aims at the middle of the unit. In a 1920 by 1080 window with a 608 wide screen the bar is 656,
// so the event (656, 0) becomes (0.5, 1079.5) when units and pixels are equal.
Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 pixels = surface.PixelSize();
    const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * pixels / Vec2(surface.Size());
    const float bar = (pixels.x - Screen::Current().Size().x) / 2;
    return {fromTopLeft.x - bar, pixels.y - fromTopLeft.y};
}

std::string PlayerDataFolder() {
    // SDL allocates the path, so `SDL_free` has to release it.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Korvan"), &SDL_free);
    if (!path)
        Log::Warning(std::string("progress cannot be kept: ") + SDL_GetError());
    return path ? path.get() : "";
}

} // namespace Host
