// The console's waits, plain until the window's server hands its own.
#include "platform/console/console_waits.h"

#include <poll.h>

namespace {

void wait_until_ready(int fd, short events) {
    pollfd console{fd, events, 0};
    poll(&console, 1, -1);
}

void wait_a_moment() {
    // Short enough for a window manager's ping, which allows seconds, and for a repaint.
    constexpr int moment_ms = 50;
    poll(nullptr, 0, moment_ms);
}

void nothing_to_close() {}

Console_waits waits{wait_until_ready, wait_a_moment, nothing_to_close};

} // namespace

void hand_console_waits(const Console_waits& handed) {
    waits.until_ready = handed.until_ready != nullptr ? handed.until_ready : wait_until_ready;
    waits.while_elsewhere =
        handed.while_elsewhere != nullptr ? handed.while_elsewhere : wait_a_moment;
    waits.before_failed_exit =
        handed.before_failed_exit != nullptr ? handed.before_failed_exit : nothing_to_close;
}

const Console_waits& console_waits() {
    return waits;
}
