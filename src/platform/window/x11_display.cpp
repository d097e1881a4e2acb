// Xlib's answers about a connection: whether the server takes one, its descriptor, its queue.
#include "platform/window/x11_display.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "platform/window/stderr_capture.h"
#include "platform/window/x11_monitors.h"
#include "platform/window/x11_properties.h"
#include "platform/window/x11_quiet_errors.h"

namespace {

// Both tests must hold: `_NET_WM_PID` equal to this process's id, and a name equal to `title` to
// the last byte. The pid goes first, so names are fetched for this process's windows alone; a
// window without the property fails here.
bool is_game_window(Display* display, Window window, const char* title) {
    const std::vector<long> pid = x11_cardinals(display, window, "_NET_WM_PID", 1);
    if (pid.size() != 1 || pid[0] != static_cast<long>(getpid())) {
        return false;
    }
    char* name = nullptr;
    const bool named =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
    // Xlib allocated the name, so it is freed whether or not it matched.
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
    // A failed query gives 0, the same answer as an empty subtree, so the caller's loop simply
    // goes on to the next child.
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // Depth first, ending at the first match: each child is tested itself before its own children
    // are. Started on the root with depth 3, the walk reaches the root's children, their children
    // and one level more.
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
        // In format 8 `count` is a number of bytes. A missing property, or one of another type or
        // format, leaves the string empty, which `dpi_in` reads as the usual dpi.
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
        // `value.addr` points into the database, so the number is read before the database is
        // destroyed.
        const float read = std::strtof(value.addr, nullptr);
        // `strtof` gives 0 for text that starts with no number: "144" yields 144, while "abc", "0"
        // or "-5" falls back to 96.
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

// Tries a connection and closes it at once. `reason` is written only when the answer is false.
bool x11_display_reachable(std::string& reason) {
    const char* name = std::getenv("DISPLAY");
    // With no display named nothing is tried, so true here does not prove that a server answers.
    if (name == nullptr || *name == '\0') {
        return true;
    }
    // Xlib prints a refusal to stderr while it opens the display, so the capture has to begin
    // before the call and end right after it.
    const Stderr_capture capture = begin_stderr_capture();
    Display* display = XOpenDisplay(nullptr);
    const std::string said = first_line(end_stderr_capture(capture));
    if (display != nullptr) {
        XCloseDisplay(display);
        return true;
    }
    // For a `DISPLAY` of ":0" and nothing printed, this reads "cannot connect to the X server at
    // :0"; otherwise the first printed line ends the message.
    reason = said.empty()
                 ? std::string("cannot connect to the X server at ") + name
                 : std::string("the X server at ") + name + " refused the connection: " + said;
    return false;
}

// The descriptor still belongs to Xlib: it is for waiting on, not for closing.
int x11_connection_fd(void* display) {
    return ConnectionNumber(static_cast<Display*>(display));
}

// Looked up at run time: the game links no GL library of its own. GLFW loads its GL library
// for itself alone, where the process's own look-up does not reach: that library is asked for by
// name, and never loaded here.
void* x11_current_gl_display() {
    // GLX keeps the current context per thread, so the answer is that of the calling thread. Where
    // the process-wide look-up finds the function its answer is final, even a null one.
    if (const Current_display current = current_display_in(RTLD_DEFAULT)) {
        return current();
    }
    for (const char* library : {"libGLX.so.0", "libGL.so.1"}) {
        // `RTLD_NOLOAD` yields a handle only if the library is already in the process. It still
        // adds a reference, which the `dlclose` below gives back.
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

// `XPending` flushes pending requests and reads what has arrived without blocking. Events it has
// queued no longer wake a wait on the descriptor, so ask here before waiting.
int x11_events_held(void* display) {
    return XPending(static_cast<Display*>(display));
}

// Windows may vanish during the walk, so `x11_find_own_window` holds a `Quiet_errors` round this
// call.
unsigned long x11_find_game_window(void* display, const char* title) {
    auto* connection = static_cast<Display*>(display);
    return find_game_window(connection, DefaultRootWindow(connection), title, 3);
}

// False has two meanings: with no connection `room` is untouched, while with no game window found
// `room.area` is filled all the same.
bool x11_screen_room(const char* title, X11_room& room, unsigned long near) {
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
    // The property holds x, y, width and height for each desktop in turn. With desktop 2 shown, 12
    // numbers are needed and its four start at index 8; with fewer, the whole screen stays as the
    // area.
    const std::vector<long> areas = x11_cardinals(display, root, "_NET_WORKAREA", 4 * (shown + 1));
    if (areas.size() >= static_cast<size_t>(4 * (shown + 1))) {
        const long* area = &areas[static_cast<size_t>(4 * shown)];
        room.area = {static_cast<int>(area[0]), static_cast<int>(area[1]),
                     static_cast<int>(area[2]), static_cast<int>(area[3])};
    }
    const Window window = find_game_window(display, root, title, 3);
    {
        // Its destructor syncs with the server, so this scope must end before the display is
        // closed.
        const Quiet_errors quiet(display);
        // `x11_game_window` as `near` stands for the window just found. If that is 0, the monitor
        // is chosen by the pointer instead.
        const Window_rect area =
            x11_monitor_room(display, {room.area.x, room.area.y, room.area.width, room.area.height},
                             near == x11_game_window ? window : near);
        room.area = {area.x, area.y, area.width, area.height};
    }
    const std::vector<long> frame =
        window != 0 ? x11_cardinals(display, window, "_NET_FRAME_EXTENTS", 4) : std::vector<long>{};
    // Without exactly four extents `room.frame` keeps what the caller had in it.
    if (frame.size() == 4) {
        room.frame = {static_cast<int>(frame[0]), static_cast<int>(frame[1]),
                      static_cast<int>(frame[2]), static_cast<int>(frame[3])};
    }
    XCloseDisplay(display);
    return window != 0;
}

// True means the window was found and the request sent, not that the window manager acted on it.
bool x11_toggle_full_screen(const char* title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const Window root = DefaultRootWindow(display);
    const Window window = find_game_window(display, root, title, 3);
    if (window != 0) {
        // The window manager's own protocol: a client message to the root, which it redirects.
        constexpr long toggle = 2;
        constexpr long from_an_application = 1;
        // Zeroed, so `data.l[2]` stays 0: no second state is to change along with full screen.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = toggle;
        event.xclient.data.l[1] =
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
        event.xclient.data.l[3] = from_an_application;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    // Closing also flushes the message, which may still be in Xlib's output buffer.
    XCloseDisplay(display);
    return window != 0;
}

// Each call opens a fresh connection and reads the property anew, so a change made while the game
// runs is seen; 96 where no server answers.
float x11_resources_dpi() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 96.0f;
    }
    const float dpi = dpi_in(resources_now(display));
    XCloseDisplay(display);
    return dpi;
}
