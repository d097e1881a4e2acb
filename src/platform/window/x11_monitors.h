// The X screen's monitors, the pointer and a window's frame, read on the caller's connection.
#pragma once
// For the glue's Xlib side only: raylib's header, whose names clash with Xlib's, stays out.

#include <vector>

#include <X11/Xlib.h>

#include "platform/window/placement.h"

// The monitors of the default screen as RandR lists them (a desktop may split one output into
// several with `xrandr --setmonitor`); the screen whole where the server lists none.
std::vector<Window_rect> x11_monitors(Display* display);

// That window with the frame the window manager put round it, on the screen. False when the
// window is gone.
bool x11_framed_rect_on(Display* display, Window window, Window_rect& rect);

// The room on the monitor that holds most of `near` (a window, 0 for none), else the pointer's:
// that monitor within the work area. The work area whole where no monitor is found.
Window_rect x11_monitor_room(Display* display, const Window_rect& work_area, Window near);
