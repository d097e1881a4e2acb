// The terminal's window and the window manager's activation, through Xlib.
#pragma once
// Windows are X11 ids as unsigned long: raylib's header, whose names clash with Xlib's, may be
// included beside this one.

#include "platform/window/placement.h"
#include "platform/window/terminal_pick.h"
#include "platform/window/x11/x11_session.h"

// The active window now, where a window manager can activate windows; 0 otherwise.
unsigned long x11_active_window(X11_session& session);

// The window of the terminal the game was started from: among the windows the window manager
// lists, one of the nearest of the game's parent processes that has any (by _NET_WM_PID), the
// one active at start if it is among them; else the one active at start, if still listed and not
// the game's. None where no window manager can activate windows, or none is found.
Terminal_pick x11_find_terminal_window(X11_session& session, unsigned long active_at_start);

// The game's own window, as the session found it; 0 where it found none.
unsigned long x11_game_window(const X11_session& session);

// That window with the frame the window manager put round it, on the screen. False when the
// window is gone.
bool x11_framed_rect(X11_session& session, unsigned long window, Window_rect& rect);

// Asks the window manager to move that window, its frame's top-left corner to (x, y).
void x11_move_window(X11_session& session, unsigned long window, int x, int y);

// Asks the window manager to bring `window` to the front with the keyboard focus, as an
// application asks at its player's request (`from`: the window active until then).
void x11_activate_window(X11_session& session, unsigned long window, unsigned long from);
