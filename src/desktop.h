#pragma once

// How the game behaves on a player's desktop and terminal: none of this is a rule of the fight.
// The command line, the standard streams, raylib's messages, the window and its icon, and the
// window's events: a window manager's pings and close requests, exposures, and clicks shorter
// than a frame, served while the menu sleeps and while a fight waits at the terminal.

#include <functional>

#include "raylib.h"

// Start-up, in this order: the command line (--help, --version), the standard streams, raylib's
// messages, the window, its icon and the event hooks. Returns -1 when the window is open and the
// game should run, or else the status the game should exit with at once.
int start_desktop(int argc, const char* const* argv, int width, int height, const char* title);

// The end: the last of standard output written (a failure there ends the game with status 1),
// the window closed. Returns the exit status.
int stop_desktop();

// True once for each left press since the last call, with where the button went down; a press
// released within the same frame (a quick click) counts too.
bool left_click(Vector2& where);

// True once a close request (the window manager's close, Escape in the window) came in, even
// during a fight, whose redraws would otherwise let raylib forget it after one frame.
bool close_requested();

// The menu sleeps here until something happens in the window: a press, a close request, or an
// exposure that needs the menu drawn again.
void wait_for_window_event();

// The fight's frame as this turn's start drew it: drawn again whenever the window is exposed
// while the turn waits at the terminal.
void keep_fight_frame(std::function<void()> draw_frame);

// A terminal whose input ended (Ctrl-D) is read again by the next fight; input from a pipe or a
// file that has ended simply ends again at once.
void rearm_console_input();

// After a fight: presses made on the fight's screen, noted or still queued, are no clicks on the
// menu, and the fight's frame is no longer needed.
void forget_fight_window_input();

// Standard output carries the fight: raylib's warnings and errors go to standard error, and its
// information lines nowhere. Call before InitWindow.
void send_raylib_logs_to_stderr();

// The game's icon, drawn in code (the game reads no files): a mage's crystal on its staff between
// a fire ball and a bolt, in the game's colours. The caller unloads it.
Image create_game_icon(int size);
