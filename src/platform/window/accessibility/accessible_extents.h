// Where a reader is told that the window and what it shows are: arithmetic alone.
#pragma once
// A node's area is in the layout's units; a reader asks for it in pixels, from the screen's
// corner, the window's, or its parent's (where the parent is a panel, not the window's frame).

#include "platform/window/accessibility/accessibility.h"
#include "raylib.h"

// The corner a reader measures from.
enum class Extents_from { screen, window, parent };

// A place and size in whole pixels.
struct Extents {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window's frame: the window itself, on the screen or at its own corner.
Extents window_extents(const Window_place& place, Extents_from from);

// A node of `area` where the layout is drawn; `outer` is its parent's area, or null where the
// parent is the window's frame (the window's corner is then the parent's).
Extents node_extents(const Window_place& place, Rectangle area, const Rectangle* outer,
                     Extents_from from);
