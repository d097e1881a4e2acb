// Pings a window as a window manager does (_NET_WM_PING) and waits for its answer, which a
// client that still handles its events sends back to the root window.
// Usage: ping_window WINDOW_ID [TIMEOUT_SECONDS]   (default 5; exit 0 answered, 1 not)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <poll.h>

#include "x_tool.h"

namespace {

using Clock = std::chrono::steady_clock;

// The answer is the ping itself, sent to the root window: same type, timestamp and window.
bool is_answer(const XEvent& event, const XClientMessageEvent& ping, Window root) {
    const XClientMessageEvent& reply = event.xclient;
    return event.type == ClientMessage && reply.window == root &&
           reply.message_type == ping.message_type && reply.data.l[0] == ping.data.l[0] &&
           reply.data.l[1] == ping.data.l[1] && reply.data.l[2] == ping.data.l[2];
}

// Reads events until the answer comes or the deadline passes.
bool answered(Display* display, const XClientMessageEvent& ping, Window root,
              Clock::time_point deadline) {
    while (true) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (is_answer(event, ping, root)) {
                return true;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("Usage: ping_window WINDOW_ID [TIMEOUT_SECONDS]\n", stderr);
        return 2;
    }
    const double timeout = argc == 3 ? std::strtod(argv[2], nullptr) : 5.0;
    Display* display = open_display_or_exit("ping_window");
    const Window window = window_argument(argv[1]);
    const Window root = DefaultRootWindow(display);
    // The answer goes to whoever selects SubstructureNotify or SubstructureRedirect on the root;
    // redirection belongs to the window manager, so a test selects the other one. The server
    // handles this before the ping, which is sent after it on the same connection.
    XSelectInput(display, root, SubstructureNotifyMask);

    XClientMessageEvent ping = protocol_message(display, window, "_NET_WM_PING");
    // Any value the window has not seen: a window manager uses its last event's time.
    ping.data.l[1] = static_cast<long>(Clock::now().time_since_epoch().count() & 0x7fffffff);
    ping.data.l[2] = static_cast<long>(window);
    send_to_window(display, window, ping);

    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeout));
    const bool ok = answered(display, ping, root, deadline);
    if (!ok) {
        std::fprintf(stderr, "ping_window: no answer from window %s in %g s\n", argv[1], timeout);
    }
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
