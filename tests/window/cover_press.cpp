#include "cover_press.h"

#include <X11/Xlib.h>

#include "platform/window/x11_display.h"

bool press_on_cover(const char* title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const Window window = x11_find_game_window(display, title);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool sent = false;
    if (window != 0 && XQueryTree(display, window, &root, &parent, &children, &count) != 0 &&
        count == 1) {
        XEvent press{};
        press.xbutton = {ButtonPress, 0,  True, display, children[0], root,    0,   CurrentTime,
                         10,          10, 10,   10,      0,           Button1, True};
        sent = XSendEvent(display, children[0], False, ButtonPressMask, &press) != 0;
    }
    if (children != nullptr) {
        XFree(children);
    }
    XCloseDisplay(display);
    return sent;
}
