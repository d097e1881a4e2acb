// The terminal's window found by the processes above the game, and windows activated.
#include "platform/window/x11_terminal.h"

#include <algorithm>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/window/processes.h"
#include "platform/window/stderr_capture.h"
#include "platform/window/tmux_client.h"
#include "platform/window/x11_display.h"
#include "platform/window/x11_monitors.h"
#include "platform/window/x11_properties.h"
#include "platform/window/x11_quiet_errors.h"

namespace {

// A server that refuses the game has Xlib print the refusal: the window's opening says why.
Display* open_quietly() {
    const Stderr_capture capture = begin_stderr_capture();
    Display* display = XOpenDisplay(nullptr);
    end_stderr_capture(capture);
    return display;
}

std::vector<long> root_windows(Display* display, const char* name, long most) {
    return x11_longs(display, DefaultRootWindow(display), name, XA_WINDOW, most);
}

// A window manager that says it takes _NET_ACTIVE_WINDOW requests.
bool can_activate(Display* display) {
    const std::vector<long> supported =
        x11_longs(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, 1024);
    const auto wanted = static_cast<long>(XInternAtom(display, "_NET_ACTIVE_WINDOW", False));
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

std::vector<long> windows_of(Display* display, const std::vector<long>& clients, pid_t pid) {
    std::vector<long> owned;
    for (const long client : clients) {
        const std::vector<long> owner =
            x11_cardinals(display, static_cast<Window>(client), "_NET_WM_PID", 1);
        if (owner.size() == 1 && owner[0] == static_cast<long>(pid)) {
            owned.push_back(client);
        }
    }
    return owned;
}

bool listed(const std::vector<long>& windows, long window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

X11_terminal terminal_among(Display* display, const std::vector<long>& clients, long active,
                            long game) {
    const Terminal_walk walk = walk_to_terminal(getppid(), read_process, tmux_client_of);
    for (const long pid : walk.pids) {
        const std::vector<long> owned = windows_of(display, clients, static_cast<pid_t>(pid));
        if (!owned.empty()) {
            return {static_cast<unsigned long>(listed(owned, active) ? active : owned.front()),
                    pid == getppid() &&
                        opened_for_game(read_process(pid).args, own_command_line())};
        }
    }
    // In tmux or screen the window active at start may show anything but the game's session.
    const bool active_listed = !walk.multiplexed && active != game && listed(clients, active);
    return {active_listed ? static_cast<unsigned long>(active) : 0, false};
}

// A window manager's message about a client window.
XEvent client_message(Display* display, Window window, const char* type) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    return event;
}

void send_to_window_manager(Display* display, XEvent& event) {
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// An application's request, in a message's source indication.
constexpr long from_application = 1;

// The server's time now, read from the change of a property of a window of this connection's.
Time server_time(Display* display) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0,
                                       InputOnly, nullptr, CWEventMask, &attributes);
    XChangeProperty(display, probe, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XWindowEvent(display, probe, PropertyChangeMask, &event);
    XDestroyWindow(display, probe);
    return event.xproperty.time;
}

} // namespace

unsigned long x11_active_window() {
    Display* display = open_quietly();
    if (display == nullptr) {
        return 0;
    }
    const std::vector<long> active = can_activate(display)
                                         ? root_windows(display, "_NET_ACTIVE_WINDOW", 1)
                                         : std::vector<long>{};
    XCloseDisplay(display);
    return active.empty() ? 0 : static_cast<unsigned long>(active[0]);
}

X11_terminal x11_find_terminal_window(unsigned long active_at_start, unsigned long game) {
    Display* display = open_quietly();
    if (display == nullptr) {
        return {};
    }
    X11_terminal found;
    if (can_activate(display)) {
        const Quiet_errors quiet(display);
        found = terminal_among(display, root_windows(display, "_NET_CLIENT_LIST", 4096),
                               static_cast<long>(active_at_start), static_cast<long>(game));
    }
    XCloseDisplay(display);
    return found;
}

unsigned long x11_find_own_window(const char* title) {
    Display* display = open_quietly();
    if (display == nullptr) {
        return 0;
    }
    unsigned long window = 0;
    {
        // Other windows come and go while the tree is walked.
        const Quiet_errors quiet(display);
        window = x11_find_game_window(display, title);
    }
    XCloseDisplay(display);
    return window;
}

bool x11_framed_rect(unsigned long window, Window_rect& rect) {
    Display* display = open_quietly();
    if (display == nullptr) {
        return false;
    }
    bool seen = false;
    {
        const Quiet_errors quiet(display);
        seen = x11_framed_rect_on(display, window, rect);
    }
    XCloseDisplay(display);
    return seen;
}

void x11_move_window(unsigned long window, int x, int y) {
    Display* display = open_quietly();
    if (display == nullptr) {
        return;
    }
    XEvent event = client_message(display, window, "_NET_MOVERESIZE_WINDOW");
    // The frame's top-left corner placed, x and y given, the size kept.
    constexpr long x_and_y_given = (1L << 8) | (1L << 9);
    event.xclient.data.l[0] = NorthWestGravity | x_and_y_given | (from_application << 12);
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    send_to_window_manager(display, event);
    XCloseDisplay(display);
}

void x11_activate_window(unsigned long window, unsigned long from) {
    Display* display = open_quietly();
    if (display == nullptr) {
        return;
    }
    XEvent event = client_message(display, window, "_NET_ACTIVE_WINDOW");
    // Stamped no earlier than the player's click or key that asked for it: a window manager
    // that guards against focus stealing takes it.
    event.xclient.data.l[0] = from_application;
    event.xclient.data.l[1] = static_cast<long>(server_time(display));
    event.xclient.data.l[2] = static_cast<long>(from);
    send_to_window_manager(display, event);
    XCloseDisplay(display);
}
