// The window's size kept within what the GL driver can draw.
#include "platform/window/drawable_size.h"

#include <algorithm>

#include "platform/window/gl_limits.h"
#include "raylib.h"

void keep_window_drawable() {
    static const int side = [] {
        const int largest = largest_drawable_side();
        SetWindowMaxSize(largest, largest);
        return largest;
    }();
    const int width = GetRenderWidth();
    const int height = GetRenderHeight();
    if (width <= side && height <= side) {
        return;
    }
    // In the window's units, which a Wayland output's scale makes fewer than its pixels.
    const float units =
        width > 0 ? static_cast<float>(GetScreenWidth()) / static_cast<float>(width) : 1.0f;
    SetWindowSize(static_cast<int>(static_cast<float>(std::min(width, side)) * units),
                  static_cast<int>(static_cast<float>(std::min(height, side)) * units));
}
