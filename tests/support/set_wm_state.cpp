// Asks the window manager to add or remove states of a window, as a pager or a title bar's
// button does: a _NET_WM_STATE client message to the root (xdotool of Debian 12 has no such verb).
// Usage: set_wm_state WINDOW_ID add|remove STATE [STATE]   (e.g. _NET_WM_STATE_MAXIMIZED_VERT)
#include <cstdio>
#include <cstring>

#include <X11/Xlib.h>

#include "x_tool.h"

int main(int argc, char** argv) {
    const bool add = argc >= 4 && std::strcmp(argv[2], "add") == 0;
    if (argc < 4 || argc > 5 || (!add && std::strcmp(argv[2], "remove") != 0)) {
        std::fputs("Usage: set_wm_state WINDOW_ID add|remove STATE [STATE]\n", stderr);
        return 2;
    }
    Display* display = open_display_or_exit("set_wm_state");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_argument(argv[1]);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? 1 : 0;
    for (int i = 3; i < argc; ++i) {
        event.xclient.data.l[i - 2] = static_cast<long>(XInternAtom(display, argv[i], False));
    }
    event.xclient.data.l[3] = 2; // from a pager: the user asked for it
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
