// The window kept on the screen.
#include "platform/window/x11/window_size.h"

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

// The window at `wanted` pixels, or at what the work area has room for (fit_window).
void fit_on_screen(X11_session& x11, const Window_sizes& sizes, Vector2 wanted) {
    X11_room room;
    if (!x11_screen_room(x11, room)) {
        return;
    }
    const Window_fit fit = fit_window(sizes, wanted, room_within_frame(room), window_pixels());
    if (fit.resized) {
        SetWindowSize(static_cast<int>(fit.size.x), static_cast<int>(fit.size.y));
    }
    if (fit.moved) {
        SetWindowPosition(fit.left, fit.top);
    }
}

} // namespace

void keep_window_on_screen(X11_session& x11, const Window_sizes& sizes) {
    followed_dpi = x11_resources_dpi(x11);
    fit_on_screen(x11, sizes, layout_at_dpi(sizes.layout, followed_dpi));
}

void follow_desktop_scale(X11_session& x11, const Window_sizes& sizes) {
    const float dpi = x11_resources_dpi(x11);
    if (dpi == followed_dpi) {
        return;
    }
    followed_dpi = dpi;
    fit_on_screen(x11, sizes, layout_at_dpi(sizes.layout, followed_dpi));
}
