// Xlib's errors about windows that may go at any moment, kept from ending the game.
#pragma once
// For the glue's Xlib side only: raylib's header, whose names clash with Xlib's, stays out.

#include <X11/Xlib.h>

// While one lives, errors on that connection are ignored: a window looked at may go at any moment
// (the terminal closed), and that is no reason for Xlib to end the game.
struct Quiet_errors {
    Display* display;
    XErrorHandler previous;
    explicit Quiet_errors(Display* on);
    ~Quiet_errors();
    Quiet_errors(const Quiet_errors&) = delete;
    Quiet_errors& operator=(const Quiet_errors&) = delete;
};
