// Which window is the terminal the game was started from.
#pragma once
// Windows are ids as the window manager lists them; no window system is asked here.

#include <vector>

#include "platform/terminal_processes.h"

// A window the window manager lists, and the process that says it owns it.
struct Client_window {
    long window = 0;
    long owner = 0; // 0: no owner said
};

struct Terminal_pick {
    long window = 0; // 0: none
    // Owned by the game's parent, which was started with the game as its command: a terminal
    // opened for the game alone (the desktop entry's), not one the player had open and placed.
    bool opened_for_game = false;
};

// Among the listed windows, one of those of the nearest process of the `walk` (the game's parent
// first) that owns any: the one active at start if it is among them, else the first listed.
// Where none owns any: the one active at start, if still listed, not the game's, and the walk
// met no tmux or screen (whose session that window need not show). `parent_runs_game` where the
// game's parent was started with the game as its command.
Terminal_pick pick_terminal_window(const Terminal_walk& walk, bool parent_runs_game,
                                   const std::vector<Client_window>& clients, long active,
                                   long game);
