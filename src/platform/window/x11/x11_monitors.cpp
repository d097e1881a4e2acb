// The screen's monitors by RandR, and the pointer.
#include "platform/window/x11/x11_monitors.h"

#include <X11/extensions/Xrandr.h>

#include "platform/window/monitors.h"
#include "platform/window/x11/x11_terminal.h"

namespace {

// RandR 1.5 lists monitors, the ones a desktop defines included; older servers have none.
bool lists_monitors(Display* display) {
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    // The version is asked for only once the extension is known to be there. Version 1.4 fails the
    // test, 1.5 and 2.0 pass.
    return XRRQueryExtension(display, &event_base, &error_base) != 0 &&
           XRRQueryVersion(display, &major, &minor) != 0 && (major > 1 || minor >= 5);
}

// The pointer as a rectangle of 1 x 1; false where it is on another screen.
bool pointer_rect(const X11_session& session, Window_rect& rect) {
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int window_x = 0;
    int window_y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(session.display, session.root, &root, &child, &x, &y, &window_x, &window_y,
                      &mask) == 0) {
        return false;
    }
    // One pixel wide and high, so that the pointer can go through the same monitor_holding as a
    // window's rectangle.
    rect = {x, y, 1, 1};
    return true;
}

} // namespace

std::vector<Window_rect> x11_monitors(X11_session& session) {
    Display* display = session.display;
    std::vector<Window_rect> monitors;
    if (lists_monitors(display)) {
        int count = 0;
        // True leaves out inactive monitors. The array belongs to Xlib, so its rectangles are
        // copied out before XRRFreeMonitors.
        XRRMonitorInfo* listed = XRRGetMonitors(display, session.root, True, &count);
        for (int i = 0; listed != nullptr && i < count; ++i) {
            monitors.push_back({listed[i].x, listed[i].y, listed[i].width, listed[i].height});
        }
        if (listed != nullptr) {
            XRRFreeMonitors(listed);
        }
    }
    // Reached with an older server and also when RandR gave no monitor, so the list returned is
    // never empty.
    if (monitors.empty()) {
        const int screen = DefaultScreen(display);
        monitors.push_back({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
    }
    return monitors;
}

Window_rect x11_monitor_room(X11_session& session, const Window_rect& work_area, Window near) {
    const std::vector<Window_rect> monitors = x11_monitors(session);
    Window_rect where;
    // A monitor is an index into the list, and -1 means none yet: no window given, its rectangle
    // not to be had, or no monitor holding it. Each of these falls through to the pointer, which
    // overwrites `where`.
    int monitor =
        near != 0 && x11_framed_rect(session, near, where) ? monitor_holding(monitors, where) : -1;
    if (monitor < 0 && pointer_rect(session, where)) {
        monitor = monitor_holding(monitors, where);
    }
    // The sign is tested before the cast, since -1 as a size_t would index far past the list.
    return monitor < 0 ? work_area
                       : monitor_work_area(monitors[static_cast<size_t>(monitor)], work_area);
}
