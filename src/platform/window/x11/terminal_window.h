// The terminal of the fight beside the game's window, each brought to the front in turn.
#pragma once
// The fight is played at the terminal the game was started from, the enemies shown in the
// window: on X11 the terminal's window is found at start, the game's window opens beside it, Play
// brings the terminal to the front with the keyboard focus and the fight's end brings the game's
// window back. Where the terminal's window cannot be known (Wayland, where a program cannot raise
// another's window; no terminal; a terminal with no window of its own; no window manager that
// activates windows), nothing of this is done.

#include "platform/window/x11/x11_session.h"

struct Terminal_window {
    // The game has a terminal and an X session: the terminal's window is looked for.
    bool looked_for = false;
    X11_session* x11 = nullptr;
    unsigned long active_at_start = 0;
    unsigned long terminal = 0; // 0: not known
    // Opened for the game alone (the desktop entry's): it may be moved to make room.
    bool opened_for_game = false;
    unsigned long game = 0;
};

// Whether the fight is played at a terminal: one played through pipes or files has no terminal
// to bring forward.
bool fight_at_a_terminal();

// Before the game's window opens, on the X session (null: none, or no terminal to look for): the
// window active then, the one the game was started from when the terminal's own process is not
// found.
Terminal_window note_window_at_start(X11_session* x11);

// Once the game's window is open: the game's window and the terminal's found; the terminal's
// returned (0: none).
unsigned long find_terminal_window(Terminal_window& windows);

// Then the game's put beside the terminal's where the work area of the terminal's monitor has
// room for it there. A terminal opened for the game alone is moved to make room, where the two
// fit side by side (or one above the other): a terminal the player had open stays where the
// player put it. Where nothing fits, the game's window stays where it is.
void place_beside_terminal(const Terminal_window& windows);

// The terminal to the front for a fight (looked for again if it was not found: a terminal that
// starts the game as it opens may not have its window managed yet when the game's opens), then
// the game's window back at its end.
void bring_terminal_forward(Terminal_window& windows);
void bring_game_back(const Terminal_window& windows);
