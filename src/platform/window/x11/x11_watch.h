// What the game's own X connection sees of its window (Xlib's side).
#pragma once
// On the session's connection: the game window destroyed by another client, the server's
// resources changed, and where raylib's GLFW is out of reach the window's exposures and presses.
// Xlib's side only: raylib's header stays out.

#include "platform/window/x11/x11_session.h"

// The game's window watched, once the session has found it. In GLFW's place, its exposures and
// presses too.
void watch_game_window(X11_session& session, bool in_glfws_place);
int x11_session_fd(const X11_session& session);
// Whether its news has the window's presses: it found the window, in GLFW's place.
bool x11_watch_takes_presses(const X11_session& session);

// raylib's own connection: the other socket of this process that leads where the session's
// does. -1 when none is to be seen.
int find_raylibs_display_fd(const X11_session& session);

// What the watch saw since it was last read.
struct X11_news {
    bool exposed = false;
    bool destroyed = false;         // for good
    bool resources_changed = false; // the server's resources (xrdb), where Xft.dpi is
    // A press of the primary button, the last one, where it went down in the window.
    bool pressed = false;
    int press_x = 0;
    int press_y = 0;
};
void read_x11_watch(X11_session& session, X11_news& news);

// Events already read from the session's connection, which no wait on its descriptor would see.
bool x11_session_events_held(const X11_session& session);
