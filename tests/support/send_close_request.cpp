// Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW client
// message (xdotool's windowclose destroys the window instead, which no window manager does).
// Usage: send_close_request WINDOW_ID
#include <cstdio>

#include <X11/Xlib.h>

#include "x_tool.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: send_close_request WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = open_display_or_exit("send_close_request");
    const Window window = window_argument(argv[1]);
    send_to_window(display, window, protocol_message(display, window, "WM_DELETE_WINDOW"));
    XCloseDisplay(display);
    return 0;
}
