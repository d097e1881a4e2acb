// The window's place as the accessibility bus tells it.
#pragma once

#include "platform/window/accessibility/accessibility.h"
#include "platform/window/layout_view.h"

// For screen readers: where the window and the layout it shows through `view` are on the
// screen. A Wayland window knows nothing of its place, and the desktop's units there are the
// window's own, not its pixels.
Window_place place_for_readers(const Layout_view& view, bool on_x11);
