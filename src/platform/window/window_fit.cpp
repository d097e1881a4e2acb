// The window's size and place in the work area.
#include "platform/window/window_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest size of the layout's shape, never under the least, within this room.
Vector2 largest_fitting(const Window_sizes& sizes, Vector2 room) {
    const float scale = std::min(room.x / sizes.layout.x, room.y / sizes.layout.y);
    return {std::max(sizes.least.x, std::floor(sizes.layout.x * scale)),
            std::max(sizes.least.y, std::floor(sizes.layout.y * scale))};
}

} // namespace

Vector2 layout_at_dpi(Vector2 layout, float dpi) {
    const float scale = dpi / usual_dpi;
    return {std::round(layout.x * scale), std::round(layout.y * scale)};
}

Window_sizes sizes_of_layout(int width, int height) {
    const int least_width = width / 2;
    const int least_height = height / 2;
    return {{static_cast<float>(width), static_cast<float>(height)},
            {static_cast<float>(least_width), static_cast<float>(least_height)}};
}

Window_fit fit_window(const Window_sizes& sizes, Vector2 wanted, const Window_room& room,
                      Vector2 now) {
    const Vector2 inside = room.inside;
    const bool wanted_fits = wanted.x <= inside.x && wanted.y <= inside.y;
    Window_fit fit;
    fit.size = wanted_fits ? wanted : largest_fitting(sizes, inside);
    fit.resized = fit.size.x != now.x || fit.size.y != now.y;
    // Its title bar kept on the screen, so that it can be moved and closed.
    if (fit.size.x > inside.x || fit.size.y > inside.y) {
        fit.moved = true;
        fit.left = room.left;
        fit.top = room.top;
    } else if (fit.resized) {
        fit.moved = true;
        fit.left = room.left + static_cast<int>((inside.x - fit.size.x) / 2);
        fit.top = room.top + static_cast<int>((inside.y - fit.size.y) / 2);
    }
    return fit;
}
