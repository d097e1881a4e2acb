// Where a layout of fixed size goes in a window of any size.
#pragma once
// The game lays its screens out once, at one size; a window of another size (resized, maximized,
// full screen, or scaled by the desktop) shows that layout at the largest uniform scale that fits
// its pixels, centred on whole pixels, with black around it.

#include "raylib.h"

struct Layout_view {
    float scale = 1.0f;
    Vector2 offset{}; // the layout's top-left corner, in the window's pixels
    Vector2 layout{}; // the layout's own size, none for a layout shown as it is
};

// The view of a layout of `layout` units in a window of `pixels`; a layout of no size is shown
// as it is.
Layout_view fit_layout(Vector2 layout, Vector2 pixels);

// The layout's point drawn at a pixel of the window (outside the layout where the pixel is in the
// black around it): the point under the pixel's centre, where drawing samples it, so that a press
// counts exactly on the pixels a shape covers.
Vector2 layout_point(const Layout_view& view, Vector2 pixel);

// Drawing in the layout's units between the two, within raylib's BeginDrawing and EndDrawing.
void begin_layout(const Layout_view& view);
void end_layout();
