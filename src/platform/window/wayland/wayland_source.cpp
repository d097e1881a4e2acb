// The wait on GLFW's Wayland display, and the compositor's end seen at each look at the events.
#include "platform/window/event_source.h"

#include "platform/window/wayland/wayland_display.h"

namespace {

void* display = nullptr; // the wl_display

bool wait(pollfd console) {
    Wayland_sleep sleep;
    if (!begin_wayland_sleep(display, sleep)) {
        return false;
    }
    // Unsent requests (a ping's answer among them) are sent again soon.
    constexpr int send_again_ms = 10;
    const bool console_ready =
        sleep_on({sleep.fd, -1}, sleep.flushed ? -1 : send_again_ms, console);
    end_wayland_sleep(sleep);
    return console_ready;
}

void read_events() {
    if (wayland_connection_broken(display)) {
        end_for_lost_compositor();
    }
}

} // namespace

void connect_wayland_display(Event_source& source, void* wayland_display) {
    display = wayland_display;
    source.wait = wait;
    source.read_events = read_events;
}
