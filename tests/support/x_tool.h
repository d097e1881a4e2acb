#pragma once

// What the small X clients of the end-to-end tests share: the display, a window named on the
// command line, and a window manager's protocol message sent to a window.

#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

// The display of DISPLAY, or the program ends with one line on stderr and status 1.
inline Display* open_display_or_exit(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", program);
        std::exit(1);
    }
    return display;
}

// A window id as xdotool prints it (decimal) or in hexadecimal with 0x.
inline Window window_argument(const char* text) {
    return std::strtoul(text, nullptr, 0);
}

// A WM_PROTOCOLS message naming one protocol (WM_DELETE_WINDOW, _NET_WM_PING) to a window.
inline XClientMessageEvent protocol_message(Display* display, Window window, const char* protocol) {
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.window = window;
    message.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.format = 32;
    message.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    message.data.l[1] = CurrentTime;
    return message;
}

// Sends it with an empty event mask, as a window manager does: it goes to the window's owner.
// The server has queued it once this returns.
inline void send_to_window(Display* display, Window window, const XClientMessageEvent& message) {
    XEvent event{};
    event.xclient = message;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}
