// The window's size and place in the screen's work area: arithmetic alone.
#pragma once
// Sizes in pixels. A window manager's frame goes around the window, so the room is the work area
// less the frame, and GLFW places the window itself, not its frame.

#include "raylib.h"

// What the window shows and how small it may be, in pixels.
struct Window_sizes {
    Vector2 layout{}; // the layout's own size, shown at the desktop's scale
    Vector2 least{};
};

// The room for the window: the work area's top-left corner as the window's own (within the
// frame), and the area's size less the frame.
struct Window_room {
    int left = 0;
    int top = 0;
    Vector2 inside{};
};

// What the window is to do: take `size` if `resized`, go to `left`, `top` if `moved`.
struct Window_fit {
    Vector2 size{};
    bool resized = false;
    bool moved = false;
    int left = 0;
    int top = 0;
};

// A layout of `width` x `height` and its least size: half the layout, under which its texts could
// not be read.
Window_sizes sizes_of_layout(int width, int height);

// The dpi of the desktop's usual scale, where the layout is drawn at its own size.
constexpr float usual_dpi = 96.0f;

// The layout's size at the desktop's dpi, in whole pixels.
Vector2 layout_at_dpi(Vector2 layout, float dpi);

// The window, `now` of that size, at `wanted` where the room has it, else at the largest size of
// the layout's shape that fits, never under the least; centred in the room when its size
// changes, at the room's corner when even the least size does not fit.
Window_fit fit_window(const Window_sizes& sizes, Vector2 wanted, const Window_room& room,
                      Vector2 now);
