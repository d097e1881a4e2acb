// The window's size and place on the screen.
#pragma once
// The window's size as the player and the desktop change it: full screen on request, never larger
// than the screen's work area with its frame, and following a change of the desktop's scale.

#include "raylib.h"

// Toggles full screen: on X11 through the window manager (the window's size before comes back),
// on Wayland through the toplevel (GLFW's full screen on its output).
void toggle_full_screen(const char* title, bool on_x11);

// What the window shows and how small it may be, in pixels.
struct Window_sizes {
    Vector2 layout{}; // the layout's own size, shown at the desktop's scale
    Vector2 least{};
};

// On X11, once the window is open: the window takes the layout's size at the desktop's scale
// (Xft.dpi), which raylib may have given it already. Too large for the work area with its frame,
// it takes the largest scale of the layout that fits, never under the least size, and is centred
// in the work area; where even that does not fit, it goes to the work area's top-left corner,
// its title bar on the screen, so that it can be moved and closed. A window that had its size
// already stays where it is.
void keep_window_on_screen(const char* title, const Window_sizes& sizes);

// On X11, after a change of the server's resources: where Xft.dpi changed since the last look,
// the window takes the layout's size at the new scale, kept on the screen as above.
void follow_desktop_scale(const char* title, const Window_sizes& sizes);

// Once the window is open, and after each look at its events: the window kept within what the GL
// driver and the X server can draw (a window manager told so; a window made larger without one,
// as by another program, given that size again before it is drawn), where a frame of more pixels
// would end the game inside the driver.
void keep_window_drawable();
