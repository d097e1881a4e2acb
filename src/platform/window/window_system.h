// The window system chosen at start-up, and the event source picked for it.
#pragma once
// What differs by window system is asked here: each system's folder answers for itself alone.

#include <string>

#include "platform/window/event_source.h"

// Before the window opens: GLFW is to run on X11 unless a Wayland display is named. True when
// the game is to be an X11 client.
bool choose_window_system();

// Why the window system refused the game's window, where it says more than GLFW: false when it
// takes a connection.
bool window_system_refused(std::string& reason);

// Toggles full screen: on X11 through the window manager (the window's size before comes back),
// on Wayland through the toplevel (GLFW's full screen on its output).
void toggle_full_screen(const char* title, bool on_x11);

// The source for the window that raylib has just opened under this title.
Event_source pick_event_source(const char* title);
