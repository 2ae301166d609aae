#pragma once

#include "host/math/Vector.h"

#include <memory>

struct SDL_Window;

namespace Host {

/// An OpenGL ES 3.0 context that is current for as long as this lives, and what it draws on. One at a time.
class GlSurface {
public:
    enum class Kind {
        Window,
        Offscreen, ///< Needs no display, and shows nothing.
    };

    /// Raises a `std::runtime_error` of one line when there is no usable display or GL.
    GlSurface(Kind kind, int width, int height);

    /// In pixels, which a dense display has more of than `Size` says.
    glm::ivec2 PixelSize() const;
    /// In the units that pointer events come in.
    glm::ivec2 Size() const;
    /// Pixels per inch; 0 when unknown.
    float Dpi() const;
    /// Of the display that shows the window, in hertz; 0 when unknown.
    int RefreshRate() const;
    /// Shows what was drawn, at the display's next refresh where it has one.
    void Swap();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Host
