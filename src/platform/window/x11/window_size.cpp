// The window kept on the screen.
#include "platform/window/x11/window_size.h"

#include <algorithm>
#include <cmath>

#include "platform/window/x11/x11_display.h"
#include "raylib.h"

namespace {

// The dpi of the desktop's usual scale, and the one the window follows now.
constexpr float usual_dpi = 96.0f;
float followed_dpi = usual_dpi;

// On X11, a window's own units are its pixels.
Vector2 window_pixels() {
    return {static_cast<float>(GetRenderWidth()), static_cast<float>(GetRenderHeight())};
}

// The layout's size at the scale followed.
Vector2 scaled_layout(const Window_sizes& sizes) {
    const float scale = followed_dpi / usual_dpi;
    return {std::round(sizes.layout.x * scale), std::round(sizes.layout.y * scale)};
}

// The largest size of the layout's shape, never under the least, within this room.
Vector2 largest_fitting(const Window_sizes& sizes, Vector2 room) {
    const float scale = std::min(room.x / sizes.layout.x, room.y / sizes.layout.y);
    return {std::max(sizes.least.x, std::floor(sizes.layout.x * scale)),
            std::max(sizes.least.y, std::floor(sizes.layout.y * scale))};
}

// The window at `wanted` pixels where the work area has room for it with its frame, else at the
// largest that fits; centred in the work area when its size changes, at its corner when even the
// least size does not fit. GLFW places the window itself, not its frame.
void fit_on_screen(X11_session& x11, const Window_sizes& sizes, Vector2 wanted) {
    X11_room room;
    if (!x11_screen_room(x11, room)) {
        return;
    }
    const Vector2 inside{static_cast<float>(room.area.width - room.frame.left - room.frame.right),
                         static_cast<float>(room.area.height - room.frame.top - room.frame.bottom)};
    const bool wanted_fits = wanted.x <= inside.x && wanted.y <= inside.y;
    const Vector2 size = wanted_fits ? wanted : largest_fitting(sizes, inside);
    const Vector2 now = window_pixels();
    const bool resized = size.x != now.x || size.y != now.y;
    if (resized) {
        SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    const int left = room.area.x + room.frame.left;
    const int top = room.area.y + room.frame.top;
    if (size.x > inside.x || size.y > inside.y) {
        SetWindowPosition(left, top);
    } else if (resized) {
        SetWindowPosition(left + static_cast<int>((inside.x - size.x) / 2),
                          top + static_cast<int>((inside.y - size.y) / 2));
    }
}

} // namespace

void keep_window_on_screen(X11_session& x11, const Window_sizes& sizes) {
    followed_dpi = x11_resources_dpi(x11);
    fit_on_screen(x11, sizes, scaled_layout(sizes));
}

void follow_desktop_scale(X11_session& x11, const Window_sizes& sizes) {
    const float dpi = x11_resources_dpi(x11);
    if (dpi == followed_dpi) {
        return;
    }
    followed_dpi = dpi;
    fit_on_screen(x11, sizes, scaled_layout(sizes));
}
