/*
 * Finds the only child of the session's game window with XQueryTree and sends it a made-up button
 * press; the result is false without a game window or with any other number of children.
 */
#include "cover_press.h"

#include <X11/Xlib.h>

#include "platform/window/x11/x11_session_xlib.h"

bool press_on_cover(X11_session& session) {
    Display* display = session.display;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool sent = false;
    if (session.game != 0 &&
        XQueryTree(display, session.game, &root, &parent, &children, &count) != 0 && count == 1) {
        XEvent press{};
        press.xbutton = {ButtonPress, 0,  True, display, children[0], root,    0,   CurrentTime,
                         10,          10, 10,   10,      0,           Button1, True};
        sent = XSendEvent(display, children[0], False, ButtonPressMask, &press) != 0;
        // XSendEvent only queues the request in Xlib's buffer; this sends it.
        XFlush(display);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return sent;
}
