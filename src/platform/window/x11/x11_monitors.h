// The X screen's monitors and the pointer, read through the game's X session.
#pragma once
// For the glue's Xlib side only: raylib's header, whose names clash with Xlib's, stays out.

#include <vector>

#include "platform/window/placement.h"
#include "platform/window/x11/x11_session_xlib.h"

// The monitors of the default screen as RandR lists them (a desktop may split one output into
// several with `xrandr --setmonitor`); the screen whole where the server lists none.
std::vector<Window_rect> x11_monitors(X11_session& session);

// The room on the monitor that holds most of `near` (a window, 0 for none), else the pointer's:
// that monitor within the work area. The work area whole where no monitor is found.
Window_rect x11_monitor_room(X11_session& session, const Window_rect& work_area, Window near);
