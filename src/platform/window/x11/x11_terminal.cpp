// The terminal's window found by the processes above the game, and windows activated.
#include "platform/window/x11/x11_terminal.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/processes.h"
#include "platform/tmux_client.h"
#include "platform/window/x11/x11_properties.h"
#include "platform/window/x11/x11_session_xlib.h"

namespace {

std::vector<long> root_windows(const X11_session& session, Atom name, long most) {
    return x11_longs(session.display, session.root, name, XA_WINDOW, most);
}

// A window manager that says it takes _NET_ACTIVE_WINDOW requests.
bool can_activate(const X11_session& session) {
    const std::vector<long> supported =
        x11_longs(session.display, session.root, session.atoms.supported, XA_ATOM, 1024);
    const auto wanted = static_cast<long>(session.atoms.active_window);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

// Each listed window with the process it says owns it (_NET_WM_PID).
std::vector<Client_window> with_owners(const X11_session& session,
                                       const std::vector<long>& clients) {
    std::vector<Client_window> owned;
    for (const long client : clients) {
        const std::vector<long> owner =
            x11_cardinals(session.display, static_cast<Window>(client), session.atoms.wm_pid, 1);
        owned.push_back({client, owner.size() == 1 ? owner[0] : 0});
    }
    return owned;
}

// A window manager's message about a client window.
XEvent client_message(Window window, Atom type) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    return event;
}

// Sent at once: the session's connection stays open after.
void send_to_window_manager(const X11_session& session, XEvent& event) {
    XSendEvent(session.display, session.root, False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(session.display);
}

// An application's request, in a message's source indication.
constexpr long from_application = 1;

// The server's time now, read from the change of a property of a window of this connection's.
Time server_time(const X11_session& session) {
    Display* display = session.display;
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(display, session.root, -1, -1, 1, 1, 0, 0, InputOnly,
                                       nullptr, CWEventMask, &attributes);
    XChangeProperty(display, probe, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XWindowEvent(display, probe, PropertyChangeMask, &event);
    XDestroyWindow(display, probe);
    return event.xproperty.time;
}

} // namespace

unsigned long x11_active_window(X11_session& session) {
    const std::vector<long> active = can_activate(session)
                                         ? root_windows(session, session.atoms.active_window, 1)
                                         : std::vector<long>{};
    return active.empty() ? 0 : static_cast<unsigned long>(active[0]);
}

Terminal_pick x11_find_terminal_window(X11_session& session, unsigned long active_at_start) {
    if (!can_activate(session)) {
        return {};
    }
    const X11_errors_ignored ignored(session);
    const Terminal_walk walk = walk_to_terminal(getppid(), read_process, tmux_client_of);
    const bool parent_runs_game = opened_for_game(read_process(getppid()).args, own_command_line());
    return pick_terminal_window(
        walk, parent_runs_game,
        with_owners(session, root_windows(session, session.atoms.client_list, 4096)),
        static_cast<long>(active_at_start), static_cast<long>(session.game));
}

unsigned long x11_game_window(const X11_session& session) {
    return session.game;
}

bool x11_framed_rect(X11_session& session, unsigned long window, Window_rect& rect) {
    Display* display = session.display;
    const X11_errors_ignored ignored(session);
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0;
    int y = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        XTranslateCoordinates(display, window, session.root, 0, 0, &x, &y, &child) == 0) {
        return false;
    }
    std::vector<long> frame = x11_cardinals(display, window, session.atoms.frame_extents, 4);
    frame.resize(4, 0);
    rect = {x - static_cast<int>(frame[0]), y - static_cast<int>(frame[2]),
            attributes.width + static_cast<int>(frame[0] + frame[1]),
            attributes.height + static_cast<int>(frame[2] + frame[3])};
    return true;
}

void x11_move_window(X11_session& session, unsigned long window, int x, int y) {
    XEvent event = client_message(window, session.atoms.moveresize_window);
    // The frame's top-left corner placed, x and y given, the size kept.
    constexpr long x_and_y_given = (1L << 8) | (1L << 9);
    event.xclient.data.l[0] = NorthWestGravity | x_and_y_given | (from_application << 12);
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    send_to_window_manager(session, event);
}

void x11_activate_window(X11_session& session, unsigned long window, unsigned long from) {
    XEvent event = client_message(window, session.atoms.active_window);
    // Stamped no earlier than the player's click or key that asked for it: a window manager
    // that guards against focus stealing takes it.
    event.xclient.data.l[0] = from_application;
    event.xclient.data.l[1] = static_cast<long>(server_time(session));
    event.xclient.data.l[2] = static_cast<long>(from);
    send_to_window_manager(session, event);
}
