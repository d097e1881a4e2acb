// The terminal's window and the window manager's activation, through Xlib.
#pragma once
// Windows are X11 ids as unsigned long: raylib's header, whose names clash with Xlib's, may be
// included beside this one.

#include "platform/window/placement.h"

struct X11_terminal {
    unsigned long window = 0; // 0: none found
    // Its process is the game's parent and was started with the game as its command: a
    // terminal opened for the game alone (the desktop entry's), not one the player had open and
    // placed.
    bool opened_for_game = false;
};

// The active window now, where a window manager can activate windows; 0 otherwise.
unsigned long x11_active_window();

// The window of the terminal the game was started from: among the windows the window manager
// lists, one of the nearest of the game's parent processes that has any (by _NET_WM_PID; in tmux
// or screen, those of the client that shows the game's session), the one active at start if it
// is among them; else the one active at start, if still listed, not the game's, and the game runs
// in no tmux or screen. None where no window manager can activate windows, or none is found.
X11_terminal x11_find_terminal_window(unsigned long active_at_start, unsigned long game);

// The game's own window, found by this process and the title.
unsigned long x11_find_own_window(const char* title);

// That window with the frame the window manager put round it, on the screen. False when the
// window is gone.
bool x11_framed_rect(unsigned long window, Window_rect& rect);

// Asks the window manager to move that window, its frame's top-left corner to (x, y).
void x11_move_window(unsigned long window, int x, int y);

// Asks the window manager to bring `window` to the front with the keyboard focus, as an
// application asks at its player's request (`from`: the window active until then).
void x11_activate_window(unsigned long window, unsigned long from);
