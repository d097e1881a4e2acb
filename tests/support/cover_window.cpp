// Covers a window with another one, then takes it away, as a menu or a dialog passing over it
// would: an override-redirect window of a solid colour (magenta, none of the game's) mapped
// exactly over the window, and unmapped and destroyed once the server has shown it. Without a
// backing store, the uncovered window is then left for its owner to repaint.
// Usage: cover_window WINDOW_ID
#include <cstdio>

#include <X11/Xlib.h>

#include "x_tool.h"

namespace {

// The window's place on the screen, in root coordinates.
XRectangle screen_area(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {static_cast<short>(x), static_cast<short>(y),
            static_cast<unsigned short>(attributes.width),
            static_cast<unsigned short>(attributes.height)};
}

unsigned long magenta(Display* display) {
    XColor colour{};
    colour.red = 0xffff;
    colour.blue = 0xffff;
    XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
    return colour.pixel;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: cover_window WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = open_display_or_exit("cover_window");
    const XRectangle area = screen_area(display, window_argument(argv[1]));
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True; // no window manager moves or frames it
    attributes.background_pixel = magenta(display);
    attributes.event_mask = ExposureMask;
    const Window cover =
        XCreateWindow(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height,
                      0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, cover);
    // Its first Expose comes once it is viewable, its background painted over the window.
    XEvent event{};
    XWindowEvent(display, cover, ExposureMask, &event);
    XUnmapWindow(display, cover);
    XDestroyWindow(display, cover);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
