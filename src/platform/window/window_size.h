// The window's size and place on the screen.
#pragma once
// The window's size as the player and the desktop change it: full screen on request, and where a
// screen is too small, a window kept on it.

// Toggles full screen: on X11 through the window manager (the window's size before comes back),
// on Wayland through the toplevel (GLFW's full screen on its output).
void toggle_full_screen(const char* title, bool on_x11);

// On a screen too small for the window with its frame, the window goes to the work area's
// top-left corner, its title bar on the screen, so that it can be moved and closed; where it
// fits, it stays centred.
void keep_title_bar_on_screen(const char* title);
