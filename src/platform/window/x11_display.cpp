// Xlib's answers about a connection: whether the server takes one, its descriptor, its queue.
#include "platform/window/x11_display.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

#include <X11/Xlib.h>

#include "platform/window/stderr_capture.h"
#include "platform/window/x11_properties.h"

namespace {

bool is_game_window(Display* display, Window window, const char* title) {
    const std::vector<long> pid = x11_cardinals(display, window, "_NET_WM_PID", 1);
    if (pid.size() != 1 || pid[0] != static_cast<long>(getpid())) {
        return false;
    }
    char* name = nullptr;
    const bool named =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return named;
}

// At most a few levels down: a window manager puts each window in a frame of its own.
Window find_game_window(Display* display, Window under, const char* title, int depth) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        if (is_game_window(display, children[i], title)) {
            found = children[i];
        } else if (depth > 1) {
            found = find_game_window(display, children[i], title, depth - 1);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace

bool x11_display_reachable(std::string& reason) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return true;
    }
    const Stderr_capture capture = begin_stderr_capture();
    Display* display = XOpenDisplay(nullptr);
    const std::string said = first_line(end_stderr_capture(capture));
    if (display != nullptr) {
        XCloseDisplay(display);
        return true;
    }
    reason = said.empty()
                 ? std::string("cannot connect to the X server at ") + name
                 : std::string("the X server at ") + name + " refused the connection: " + said;
    return false;
}

int x11_connection_fd(void* display) {
    return ConnectionNumber(static_cast<Display*>(display));
}

int x11_events_held(void* display) {
    return XPending(static_cast<Display*>(display));
}

unsigned long x11_find_game_window(void* display, const char* title) {
    auto* connection = static_cast<Display*>(display);
    return find_game_window(connection, DefaultRootWindow(connection), title, 3);
}

bool x11_screen_room(const char* title, X11_room& room) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const Window root = DefaultRootWindow(display);
    room.area = {0, 0, DisplayWidth(display, DefaultScreen(display)),
                 DisplayHeight(display, DefaultScreen(display))};
    // The work area of the desktop shown: the screen less the panels and docks.
    const std::vector<long> desktop = x11_cardinals(display, root, "_NET_CURRENT_DESKTOP", 1);
    const long shown = desktop.empty() ? 0 : desktop[0];
    const std::vector<long> areas = x11_cardinals(display, root, "_NET_WORKAREA", 4 * (shown + 1));
    if (areas.size() >= static_cast<size_t>(4 * (shown + 1))) {
        const long* area = &areas[static_cast<size_t>(4 * shown)];
        room.area = {static_cast<int>(area[0]), static_cast<int>(area[1]),
                     static_cast<int>(area[2]), static_cast<int>(area[3])};
    }
    const Window window = find_game_window(display, root, title, 3);
    const std::vector<long> frame =
        window != 0 ? x11_cardinals(display, window, "_NET_FRAME_EXTENTS", 4) : std::vector<long>{};
    if (frame.size() == 4) {
        room.frame = {static_cast<int>(frame[0]), static_cast<int>(frame[1]),
                      static_cast<int>(frame[2]), static_cast<int>(frame[3])};
    }
    XCloseDisplay(display);
    return window != 0;
}
