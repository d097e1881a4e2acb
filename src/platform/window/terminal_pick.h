// Which window is the terminal the game was started from.
#pragma once
// Windows are ids as the window manager lists them; no window system is asked here.

#include <vector>

// A window the window manager lists, and the process that says it owns it.
struct Client_window {
    long window = 0;
    long owner = 0; // 0: no owner said
};

struct Terminal_pick {
    long window = 0; // 0: none
    // Owned by the game's parent: a terminal opened for the game alone (the desktop entry's),
    // not one the player had open and placed.
    bool opened_for_game = false;
};

// Among the listed windows, one of those of the nearest of the game's `ancestors` (its parent
// first) that owns any: the one active at start if it is among them, else the first listed.
// Where none owns any: the one active at start, if still listed and not the game's.
Terminal_pick pick_terminal_window(const std::vector<long>& ancestors,
                                   const std::vector<Client_window>& clients, long active,
                                   long game);
