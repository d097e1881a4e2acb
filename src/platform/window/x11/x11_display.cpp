// Xlib's answers about a connection (its descriptor, its queue), the screen and the scale.
#include "platform/window/x11/x11_display.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "platform/window/x11/x11_monitors.h"
#include "platform/window/x11/x11_properties.h"
#include "platform/window/x11/x11_session_xlib.h"

namespace {

// The root's RESOURCE_MANAGER property as it is now.
std::string resources_now(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string resources;
    constexpr long most = 1 << 20; // in 32-bit units: far more than any desktop sets
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, most, False,
                           XA_STRING, &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 8) {
        resources.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return resources;
}

// Xft.dpi by Xlib's own parser of resources, as GLFW reads it at start-up.
float dpi_in(const std::string& resources) {
    constexpr float usual_dpi = 96.0f;
    if (resources.empty()) {
        return usual_dpi;
    }
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources.c_str());
    char* type = nullptr;
    XrmValue value{};
    float dpi = usual_dpi;
    if (database != nullptr && XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) != 0 &&
        type != nullptr && std::strcmp(type, "String") == 0 && value.addr != nullptr) {
        const float read = std::strtof(value.addr, nullptr);
        dpi = read > 0 ? read : usual_dpi;
    }
    if (database != nullptr) {
        XrmDestroyDatabase(database);
    }
    return dpi;
}

using Current_display = Display* (*)();

// glXGetCurrentDisplay of the library of that handle; null where it has none.
Current_display current_display_in(void* handle) {
    return reinterpret_cast<Current_display>(dlsym(handle, "glXGetCurrentDisplay"));
}

} // namespace

int x11_connection_fd(void* display) {
    return ConnectionNumber(static_cast<Display*>(display));
}

// Looked up at run time: the game links no GL library of its own. GLFW loads its GL library
// for itself alone, where the process's own look-up does not reach: that library is asked for by
// name, and never loaded here.
void* x11_current_gl_display() {
    if (const Current_display current = current_display_in(RTLD_DEFAULT)) {
        return current();
    }
    for (const char* library : {"libGLX.so.0", "libGL.so.1"}) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (loaded == nullptr) {
            continue;
        }
        const Current_display current = current_display_in(loaded);
        Display* display = current != nullptr ? current() : nullptr;
        dlclose(loaded);
        if (display != nullptr) {
            return display;
        }
    }
    return nullptr;
}

int x11_events_held(void* display) {
    return XPending(static_cast<Display*>(display));
}

bool x11_screen_room(X11_session& session, X11_room& room, unsigned long near) {
    Display* display = session.display;
    const Window root = session.root;
    room.area = {0, 0, DisplayWidth(display, DefaultScreen(display)),
                 DisplayHeight(display, DefaultScreen(display))};
    // The work area of the desktop shown: the screen less the panels and docks.
    const std::vector<long> desktop =
        x11_cardinals(display, root, session.atoms.current_desktop, 1);
    const long shown = desktop.empty() ? 0 : desktop[0];
    const std::vector<long> areas =
        x11_cardinals(display, root, session.atoms.workarea, 4 * (shown + 1));
    if (areas.size() >= static_cast<size_t>(4 * (shown + 1))) {
        const long* area = &areas[static_cast<size_t>(4 * shown)];
        room.area = {static_cast<int>(area[0]), static_cast<int>(area[1]),
                     static_cast<int>(area[2]), static_cast<int>(area[3])};
    }
    const Window window = session.game;
    const Window_rect area =
        x11_monitor_room(session, {room.area.x, room.area.y, room.area.width, room.area.height},
                         near == near_game_window ? window : near);
    room.area = {area.x, area.y, area.width, area.height};
    const std::vector<long> frame =
        window != 0 ? x11_cardinals(display, window, session.atoms.frame_extents, 4)
                    : std::vector<long>{};
    if (frame.size() == 4) {
        room.frame = {static_cast<int>(frame[0]), static_cast<int>(frame[1]),
                      static_cast<int>(frame[2]), static_cast<int>(frame[3])};
    }
    return window != 0;
}

bool x11_toggle_full_screen(X11_session& session) {
    const Window window = session.game;
    if (window == 0) {
        return false;
    }
    // The window manager's own protocol: a client message to the root, which it redirects.
    constexpr long toggle = 2;
    constexpr long from_an_application = 1;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = session.atoms.wm_state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = toggle;
    event.xclient.data.l[1] = static_cast<long>(session.atoms.wm_state_fullscreen);
    event.xclient.data.l[3] = from_an_application;
    XSendEvent(session.display, session.root, False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(session.display);
    return true;
}

float x11_resources_dpi(X11_session& session) {
    return dpi_in(resources_now(session.display));
}
