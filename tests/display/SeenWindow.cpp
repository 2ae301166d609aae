/*
 * Reads and closes the game's window through Xlib, on the display that DISPLAY names. Both
 * functions make a Connection for the length of one call, which opens the display and asks xdotool
 * for the window's number.
 */
#include "display/SeenWindow.h"

#include "support/Process.h"

// Last, since its macros take many plain words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace SeenWindow {
namespace {

struct Connection {
    Connection() {
        Process search("xdotool search --onlyvisible --name '^Korvan$'");
        // The display is a member, so it is already open here, and it is closed again if this
        // throws.
        if (!display || search.ExitCode() != 0)
            throw std::runtime_error("the game has no window");
        window = std::stoul(search.Output());
    }

    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    Window window = 0;
};

} // namespace

Picture Look() {
    const Connection x;
    XWindowAttributes window{};
    XGetWindowAttributes(x.display.get(), x.window, &window);
    XImage* image = XGetImage(x.display.get(), x.window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    Picture picture{window.width, window.height, {}};
    for (int row = 0; row < window.height; ++row) {
        for (int column = 0; column < window.width; ++column) {
            const auto rgb = XGetPixel(image, column, row);
            // The casts keep the low 8 bits, so 0xffb400 becomes 255, 180, 0. Pixels go in row by
            // row, as Picture::At expects them.
            picture.pixels.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
        }
    }
    XDestroyImage(image);
    return picture;
}

void Close() {
    const Connection x;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x.window;
    event.xclient.message_type = XInternAtom(x.display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(x.display.get(), "WM_DELETE_WINDOW", False);
    // The event may wait in Xlib's buffer until the connection closes at the end of this function,
    // which sends it off.
    XSendEvent(x.display.get(), x.window, False, NoEventMask, &event);
}

} // namespace SeenWindow
