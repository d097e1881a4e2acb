// The monitor a window belongs on, and its room there.
#include "platform/window/monitors.h"

#include <algorithm>

namespace {

// The rectangle two rectangles share; of no size where they do not meet.
Window_rect shared(const Window_rect& a, const Window_rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // A gap between the rectangles counts as 0, not as a negative side: apart on both axes by 10
    // and 20, they would otherwise give area_of (-10) * (-20) = 200, as if they met.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

long area_of(const Window_rect& rect) {
    // Widened before the multiplication, so the product is worked out in long rather than in int.
    return static_cast<long>(rect.width) * rect.height;
}

} // namespace

int monitor_holding(const std::vector<Window_rect>& monitors, const Window_rect& rect) {
    int holding = -1;
    long most = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const long held = area_of(shared(monitors[i], rect));
        // Strictly more: a later monitor with an equal share does not replace the first, and a
        // share of 0 leaves -1.
        if (held > most) {
            most = held;
            holding = static_cast<int>(i);
        }
    }
    return holding;
}

Window_rect monitor_work_area(const Window_rect& monitor, const Window_rect& work_area) {
    const Window_rect room = shared(monitor, work_area);
    return area_of(room) > 0 ? room : monitor;
}

Window_rect kept_in_room(const Window_rect& window, const Window_rect& room) {
    if (rect_inside(window, room)) {
        return window;
    }
    return {room.x + (room.width - window.width) / 2, room.y + (room.height - window.height) / 2,
            window.width, window.height};
}
