// Which monitor a window belongs on, and the room it has there: geometry alone.
#pragma once
// Monitors as the X server lists them (RandR's, which a desktop may split one screen into), in
// pixels of the screen; the work area is the desktop's (the screen less panels and docks).

#include <vector>

#include "platform/window/placement.h"

// The monitor that holds most of `rect` (a window with its frame, or a point as a rectangle of
// 1 x 1): its index, the first of equals; -1 where it meets none.
int monitor_holding(const std::vector<Window_rect>& monitors, const Window_rect& rect);

// The room a window has on that monitor: the monitor within the work area. Where the two do not
// meet (a work area a window manager left stale), the monitor whole.
Window_rect monitor_work_area(const Window_rect& monitor, const Window_rect& work_area);

// Where a window goes to lie in the room whole: where it is if it does, else centred in it. A
// window the system opened across two monitors goes to the one it was meant for.
Window_rect kept_in_room(const Window_rect& window, const Window_rect& room);
