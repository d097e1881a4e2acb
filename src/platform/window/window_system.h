// The window system chosen at start-up, and the event source picked for it.
#pragma once
// What differs by window system is asked here: each system's folder answers for itself alone.

#include <string>

#include "platform/window/event_source.h"

struct X11_session;

// Before the window opens: GLFW is to run on X11 unless a Wayland display is named. True when
// the game is to be an X11 client.
bool choose_window_system();

// Why the window system refused the game's window, where it says more than GLFW (the X
// server's own refusal): false when it took the game.
bool window_system_refused(std::string& reason);

// Toggles full screen: on X11 through the window manager (the window's size before comes back),
// on Wayland through the toplevel (GLFW's full screen on its output).
void toggle_full_screen(bool on_x11);

// The source for the window that raylib has just opened under this title.
Event_source pick_event_source(const char* title);

// The game's X session, opened at the first ask (before the window where the terminal's window
// is looked for, else once the window is open, so that nothing delays its first frame); null
// where no X server takes the game.
X11_session* window_x11_session();

// At the very end, the source stopped: the X session closed.
void end_window_system();
