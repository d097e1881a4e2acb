// The desktop as the game sees it: start-up, the end, the window served.
#pragma once
// How the game lives on a player's desktop and terminal, none of it a rule of the fight: start-up
// and the end, and the window served while the menu sleeps and while a fight waits at the
// terminal (a window manager's pings and close requests, exposures, clicks shorter than a frame).

#include <functional>
#include <vector>

#include "platform/window/accessibility/accessibility.h"
#include "raylib.h"

// Start-up: the command line (--help, --version), the standard streams, the window with its
// icon, and the source of its events. The window opens for a layout of `width` x `height`, which
// every frame shows whatever the window's size. Returns -1 when the window is open and the game
// should run, or else the status the game should exit with at once.
int start_desktop(int argc, const char* const* argv, int width, int height, const char* title);

// One frame, drawn in the layout's units between the two, on black: the layout at the largest
// scale the window fits, centred.
void begin_frame();
void end_frame();

// The end: the last of standard output written (a failure there ends the game with status 1),
// the window closed. Returns the exit status.
int stop_desktop();

// True once for each left press since the last call, with where the button went down in the
// layout as drawn; a press released within the same frame (a quick click) counts too.
bool left_click(Vector2& where);

// True once a close request (the window manager's close, Escape in the window) came in, even
// during a fight, whose redraws would otherwise let raylib forget it after one frame.
bool close_requested();

// True once for each key pressed in the window since the last call, in order, with whether a
// Shift key was held; a key pressed and released within one frame counts too. F11 is the
// desktop's: it toggles full screen.
bool take_key_press(int& key, bool& shifted);

// The menu sleeps here until something happens in the window: a press, a key, a close request,
// or an exposure (a new size among them) that needs the menu drawn again.
void wait_for_window_event();

// One fight from the menu: the fight runs, and the presses and keys made on its screen are
// nothing to the menu.
void play_fight(const std::function<void()>& fight);

// The fight's frame for this turn: drawn now with `draw`, and with `draw_again` whenever the
// window is exposed or takes a new size while the turn waits at the terminal.
void show_fight_frame(const std::function<void()>& draw, std::function<void()> draw_again);

// What the window shows, for screen readers on the desktop's accessibility bus: the menu's
// buttons with the one the focus ring is on (-1: none), or the fight's panels.
void describe_menu(const std::vector<Shown_button>& buttons, int focused);
void describe_panels(const std::vector<Shown_panel>& panels);

// True once for each press a screen reader made on a menu button, with that button's index.
bool take_reader_press(int& button);
