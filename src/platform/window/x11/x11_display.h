// Xlib's answers about a connection, the screen and the desktop's scale.
#pragma once
// What the glue asks of an X server through Xlib, kept apart from raylib's header, whose Font and
// Window clash with Xlib's names.

#include "platform/window/x11/x11_session.h"

// The descriptor of an Xlib connection given as a Display*.
int x11_connection_fd(void* display);

// The Xlib connection of the GL context current on this thread: raylib's, once its window is
// open, even where its GLFW is hidden. Null without a GLX context.
void* x11_current_gl_display();

// How many events an Xlib connection holds already read, flushing it first: what a wait on its
// descriptor would not see.
int x11_events_held(void* display);

// The room the game's window has on the X screen: the work area of the desktop shown on one
// monitor, and the frame a window manager put around the window. The monitor is the one that
// holds most of `near` (the terminal's window; near_game_window: the game's own), else the
// pointer's. False when the window cannot be seen.
struct X11_room {
    struct {
        int x, y, width, height;
    } area{};
    struct {
        int left, right, top, bottom;
    } frame{};
};
// No X window has this id (X ids have 29 bits): the game's own window as `near`.
constexpr unsigned long near_game_window = ~0UL;
bool x11_screen_room(X11_session& session, X11_room& room, unsigned long near);

// Asks the window manager to toggle the game's window between full screen and its size before
// (_NET_WM_STATE_FULLSCREEN). False when the window cannot be seen; without a window manager the
// request is heard by no one.
bool x11_toggle_full_screen(X11_session& session);

// The desktop's dpi as the X server's resources give it now (Xft.dpi, which xrdb and desktops set
// for their scale), read afresh rather than from Xlib's copy of start-up; 96 where none is set.
float x11_resources_dpi(X11_session& session);
