// The window kept on the screen.
#include "platform/window/x11/window_size.h"

#include <algorithm>

#include "platform/window/monitors.h"
#include "platform/window/x11/x11_display.h"
#include "raylib.h"

namespace {

// The dpi the window follows now.
float followed_dpi = usual_dpi;

// On X11, a window's own units are its pixels.
Vector2 window_pixels() {
    return {static_cast<float>(GetRenderWidth()), static_cast<float>(GetRenderHeight())};
}

// The room in the work area, within the window manager's frame.
Window_room room_within_frame(const X11_room& room) {
    return {room.area.x + room.frame.left, room.area.y + room.frame.top,
            Vector2{static_cast<float>(room.area.width - room.frame.left - room.frame.right),
                    static_cast<float>(room.area.height - room.frame.top - room.frame.bottom)}};
}

// A window that keeps its size still goes to the room where it does not lie in it whole.
void keep_in_room(Window_fit& fit, const Window_room& room) {
    if (fit.moved) {
        return;
    }
    const Vector2 position = GetWindowPosition();
    const Window_rect now{static_cast<int>(position.x), static_cast<int>(position.y),
                          static_cast<int>(fit.size.x), static_cast<int>(fit.size.y)};
    const Window_rect kept =
        kept_in_room(now, {room.left, room.top, static_cast<int>(room.inside.x),
                           static_cast<int>(room.inside.y)});
    fit.moved = kept.x != now.x || kept.y != now.y;
    fit.left = kept.x;
    fit.top = kept.y;
}

// The window at `wanted` pixels, or at what the work area of the monitor that holds `near` has
// room for (fit_window), on that monitor.
void fit_on_screen(X11_session& x11, const Window_sizes& sizes, Vector2 wanted,
                   unsigned long near) {
    X11_room room;
    if (!x11_screen_room(x11, room, near)) {
        return;
    }
    const Window_room inside = room_within_frame(room);
    Window_fit fit = fit_window(sizes, wanted, inside, window_pixels());
    keep_in_room(fit, inside);
    if (fit.resized) {
        SetWindowSize(static_cast<int>(fit.size.x), static_cast<int>(fit.size.y));
    }
    if (fit.moved) {
        SetWindowPosition(fit.left, fit.top);
    }
}

// The layout's size at the dpi followed, never under the least size: the window takes no less
// (below 48 dpi), and is placed for the size it takes.
Vector2 scaled_layout(const Window_sizes& sizes) {
    const Vector2 scaled = layout_at_dpi(sizes.layout, followed_dpi);
    return {std::max(sizes.least.x, scaled.x), std::max(sizes.least.y, scaled.y)};
}

} // namespace

void keep_window_on_screen(X11_session& x11, const Window_sizes& sizes, unsigned long near) {
    followed_dpi = x11_resources_dpi(x11);
    fit_on_screen(x11, sizes, scaled_layout(sizes), near);
}

void follow_desktop_scale(X11_session& x11, const Window_sizes& sizes) {
    const float dpi = x11_resources_dpi(x11);
    if (dpi == followed_dpi) {
        return;
    }
    followed_dpi = dpi;
    fit_on_screen(x11, sizes, scaled_layout(sizes), near_game_window);
}
