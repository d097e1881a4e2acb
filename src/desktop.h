#pragma once

// How the game behaves on a player's desktop and terminal: none of this is a rule of the fight.
// Standard streams, the command line, raylib's messages, the window's icon, and the mouse and
// close events that a plain once-a-frame look at raylib's state would miss.

#include "raylib.h"

// --help and --version. Returns the exit status when the command line asked for something else
// than the game, or -1 when there are no arguments and the game should start.
int handle_command_line(int argc, const char* const* argv);

// Descriptors 0, 1 and 2 open, on /dev/null where one was closed, so that the display connection
// never takes one of them and the fight's text never goes into it.
void keep_standard_streams_open();

// Standard output carries the fight: raylib's warnings and errors go to standard error, and its
// information lines nowhere. Call before InitWindow.
void send_raylib_logs_to_stderr();

// Opens the game's window. raylib's messages of the attempt are held back: when no window can be
// opened, standard error gets one line with raylib's reason instead, and this returns false.
bool open_window(int width, int height, const char* title);

// The game's icon, drawn in code (the game reads no files): a mage's crystal on its staff between
// a fire ball and a bolt, in the game's colours. The caller unloads it.
Image create_game_icon(int size);

// Gives the open window its icon and hooks into raylib's own mouse, key and close handlers.
void install_desktop_hooks();

// True once for each frame in which the left button went down, and for a press released within
// the same frame (a quick click), which raylib's state alone never shows.
bool left_button_went_down();

// Drops the presses made while the menu was not shown (during a fight).
void forget_mouse_presses();

// True once a close request (the window manager's close, Escape in the window) came in, even
// during a fight, whose redraws would otherwise let raylib forget it after one frame.
bool close_requested();

// A terminal whose input ended (Ctrl-D) is read again by the next fight; input from a pipe or a
// file that has ended simply ends again at once.
void rearm_console_input();
