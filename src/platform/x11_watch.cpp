// The game's own X connection: its window found by pid and title, exposures and presses seen.
#include "platform/x11_watch.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

// Opens a connection of its own to the X server, so that exposures and left presses on the game's
// window are read without taking events from raylib's queue. Opening finds the window and selects
// its events; reading drains the queue into an X11_news and asks the server where the pointer is
// at a press. The window, the XInput opcode and whether presses were selected stay in the watch
// until it is closed. Its socket also serves to recognise raylib's, by the server address both
// lead to.
struct X11_watch {
    Display* display = nullptr;
    Window window = 0; // the game's, 0 when not found
    int xinput_opcode = -1;
    bool sees_presses = false;
};

namespace {

// Gives 0 when the property is missing or of another shape, which never equals this process's own
// pid.
unsigned long window_pid(Display* display, Window window) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr && format == 32 && count == 1) {
        // Xlib hands 32-bit items over as longs, 8 bytes each on 64-bit Linux, so the buffer is
        // not read as a 32-bit type.
        pid = *reinterpret_cast<unsigned long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

bool is_game_window(Display* display, Window window, const char* title) {
    // The pid comes first: a window of another process may carry the same title.
    if (window_pid(display, window) != static_cast<unsigned long>(getpid())) {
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

// The game's window: the one of this process with the game's title, at most a few levels down
// (a window manager puts each window in a frame of its own).
Window find_game_window(Display* display, Window under, const char* title, int depth) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // A child is tested before its own children are searched, and the first match ends the search.
    // From the root with depth 3, the deepest windows tested are the root's great-grandchildren.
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

// Raw presses reach every client that asks, so seeing them takes nothing from raylib.
bool select_raw_presses(X11_watch& watch) {
    int event = 0;
    int error = 0;
    // XInput 2 wants the client's version announced before its events are selected. From 2.1 on,
    // raw events arrive even while another client holds a grab.
    int major = 2;
    int minor = 2;
    if (XQueryExtension(watch.display, "XInputExtension", &watch.xinput_opcode, &event, &error) ==
            0 ||
        XIQueryVersion(watch.display, &major, &minor) != Success) {
        return false;
    }
    // One bit per event type: XI_RawButtonPress is 15, so it sets the top bit of the second byte.
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
    // Raw events can be selected only on a root window, so they arrive for presses anywhere on the
    // screen and are sorted out later.
    return XISelectEvents(watch.display, DefaultRootWindow(watch.display), &mask, 1) == Success;
}

// The window that holds the game's window directly under the root: its frame, or itself.
Window top_level(Display* display, Window window) {
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return window;
        }
        // Only the parent matters here, but XQueryTree allocates the list of children too, at each
        // step up.
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == 0) {
            return window;
        }
        window = parent;
    }
}

// A raw press names no window and no place in one, so the server is asked for the pointer's
// position when the event is read.
void note_press_under_pointer(const X11_watch& watch, X11_news& news) {
    Display* display = watch.display;
    const Window root = DefaultRootWindow(display);
    Window pointer_root = 0;
    Window child = 0;
    int root_x = 0;
    int root_y = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    // Asked about the root, the server names the root's direct child under the pointer. That is
    // the game's frame rather than its window, hence the comparison with top_level; another window
    // lying on top gives a different child.
    if (XQueryPointer(display, root, &pointer_root, &child, &root_x, &root_y, &x, &y, &buttons) ==
            0 ||
        child != top_level(display, watch.window)) {
        return;
    }
    Window inner = 0;
    XTranslateCoordinates(display, root, watch.window, root_x, root_y, &x, &y, &inner);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, watch.window, &attributes);
    // The frame's title bar passes the check above but lies at a negative y here. In a window 800
    // wide, x from 0 to 799 counts and 800 does not.
    if (x >= 0 && y >= 0 && x < attributes.width && y < attributes.height) {
        news.pressed = true;
        news.x = static_cast<float>(x);
        news.y = static_cast<float>(y);
    }
}

bool same_peer(int fd, const sockaddr_storage& peer, socklen_t peer_length) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           length == peer_length && std::memcmp(&address, &peer, length) == 0;
}

} // namespace

X11_watch* open_x11_watch(const char* title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    auto* watch = new X11_watch;
    watch->display = display;
    // Not finding the window is no failure: the watch is still returned, with window 0 and
    // sees_presses false, and its descriptor remains usable.
    watch->window = find_game_window(display, DefaultRootWindow(display), title, 3);
    if (watch->window != 0) {
        XSelectInput(display, watch->window, ExposureMask);
        watch->sees_presses = select_raw_presses(*watch);
    }
    // Xlib buffers requests, and a caller that sleeps on the descriptor would not send them.
    XFlush(display);
    return watch;
}

void close_x11_watch(X11_watch* watch) {
    if (watch != nullptr) {
        XCloseDisplay(watch->display);
        delete watch;
    }
}

int x11_watch_fd(const X11_watch* watch) {
    return ConnectionNumber(watch->display);
}

bool x11_watch_sees_presses(const X11_watch* watch) {
    return watch->sees_presses;
}

// Takes the first other socket in /proc/self/fd whose peer address equals that of the watch's own.
int find_raylibs_display_fd(const X11_watch* watch) {
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    const int own_fd = ConnectionNumber(watch->display);
    if (getpeername(own_fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0) {
        return -1;
    }
    DIR* fds = opendir("/proc/self/fd");
    if (fds == nullptr) {
        return -1;
    }
    int found = -1;
    while (const dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        struct stat status {};
        // atoi turns "." and ".." into 0, a real descriptor number, so they are dropped by name.
        // The directory's own descriptor is listed as well.
        if (entry->d_name[0] == '.' || fd == own_fd || fd == dirfd(fds) ||
            fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
            continue;
        }
        if (same_peer(fd, peer, peer_length)) {
            found = fd;
            break;
        }
    }
    closedir(fds);
    return found;
}

// Flags are only raised here, never cleared, so the caller clears them; of several presses in one
// read, the last position stays.
void read_x11_watch(X11_watch* watch, X11_news& news) {
    Display* display = watch->display;
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == Expose) {
            news.exposed = true;
            continue;
        }
        XGenericEventCookie& cookie = event.xcookie;
        // Cookie data is fetched only for XInput events, and each successful XGetEventData needs
        // the XFreeEventData below, whatever the event type turns out to be.
        if (event.type != GenericEvent || cookie.extension != watch->xinput_opcode ||
            XGetEventData(display, &cookie) == 0) {
            continue;
        }
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        if (cookie.evtype == XI_RawButtonPress && raw->detail == Button1) {
            note_press_under_pointer(*watch, news);
        }
        XFreeEventData(display, &cookie);
    }
}
