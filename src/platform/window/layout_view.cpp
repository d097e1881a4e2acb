// The layout's scale and place in the window, and drawing through them.
#include "platform/window/layout_view.h"

#include <algorithm>
#include <cmath>

Layout_view fit_layout(Vector2 layout, Vector2 pixels) {
    if (layout.x <= 0 || layout.y <= 0 || pixels.x <= 0 || pixels.y <= 0) {
        return {};
    }
    Layout_view view;
    view.scale = std::min(pixels.x / layout.x, pixels.y / layout.y);
    // Whole pixels: a layout that starts between two would blur every edge of it. The drawn size
    // is rounded first: in single precision the side that fills the window may come out a hair
    // larger than the window, which would put the layout a pixel off it.
    view.offset = {std::floor((pixels.x - std::round(layout.x * view.scale)) / 2),
                   std::floor((pixels.y - std::round(layout.y * view.scale)) / 2)};
    return view;
}

Vector2 layout_point(const Layout_view& view, Vector2 pixel) {
    return {(pixel.x - view.offset.x) / view.scale, (pixel.y - view.offset.y) / view.scale};
}

// A 2D camera puts the layout's origin at the offset and zooms by the scale: drawn at the
// window's own pixels, as crisp as a layout drawn at its own size.
void begin_layout(const Layout_view& view) {
    BeginMode2D(Camera2D{view.offset, {0, 0}, 0.0f, view.scale});
}

void end_layout() {
    EndMode2D();
}
