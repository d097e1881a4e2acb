// The window's size and place on the screen.
#pragma once
// The window's size as the desktop changes it: never larger than the screen's work area with its
// frame, and following a change of the desktop's scale.

#include "platform/window/window_fit.h"
#include "platform/window/x11/x11_session.h"
#include "raylib.h"

// On X11, once the window is open: the window takes the layout's size at the desktop's scale
// (Xft.dpi), which raylib may have given it already. Too large for the work area with its frame,
// it takes the largest scale of the layout that fits, never under the least size, and is centred
// in the work area; where even that does not fit, it goes to the work area's top-left corner,
// its title bar on the screen, so that it can be moved and closed. A window that had its size
// already stays where it is, if it lies whole in the work area. The work area is that of the
// monitor that holds most of the window `near` (the terminal's; 0 for none), else the pointer's.
void keep_window_on_screen(X11_session& x11, const Window_sizes& sizes, unsigned long near);

// On X11, after a change of the server's resources: where Xft.dpi changed since the last look,
// the window takes the layout's size at the new scale, kept on its own monitor as above.
void follow_desktop_scale(X11_session& x11, const Window_sizes& sizes);
