/*
 * Starts SDL's video, opens a window and makes an OpenGL ES context on it, on a real display or on
 * the offscreen driver. The order is fixed: hints before `SDL_Init`, attributes before the window,
 * the window before the context. The members are declared in that order too, so they go in
 * reverse, and `SDL_Quit` runs last. A step that fails throws, and the members already made are
 * released.
 */
#include "host/window/GlSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Host {
namespace {

// Takes SDL's latest error text, so call it before another SDL call can replace that.
[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

void ChooseDriver(GlSurface::Kind kind) {
    if (kind == GlSurface::Kind::Offscreen) {
        // The override priority beats a driver named in the environment, which a plain
        // `SDL_SetHint` would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL falls back on a driver that shows nothing; and Wayland complains aloud without its folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

} // namespace

GlSurface::Video::Video(Kind kind) {
    ChooseDriver(kind);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no usable display");
}

GlSurface::Video::~Video() {
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind, int width, int height)
    : video(kind), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The sizes are minimums, so zero lets the window's own buffer come without depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(SDL_CreateWindow("Korvan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window the context stays null as well, so one test covers both failures.
    if (!context)
        Fail("OpenGL ES 3.0 is not available");
    // The result is not checked: a driver may refuse, and swaps then return without waiting for
    // the display.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 GlSurface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlSurface::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

float GlSurface::Dpi() const {
    float dpi = 0;
    // SDL returns 0 for success here, so any other result becomes the "unknown" 0.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

int GlSurface::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

void GlSurface::Swap() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace Host
