// The choice of an event source, and the pieces the sources share.
#include "platform/window/event_source.h"

#include <poll.h>

#include "platform/window/x11_display.h"

Event_source pick_event_source(const char* title) {
    Event_source source = raylib_source();
    if (!connect_glfw_source(source, title)) {
        connect_x11_source(source, title);
    }
    return source;
}

bool take_noted_press(Window_news& news, Vector2& where) {
    where = news.press_position;
    return take_flag(news.pressed);
}

bool take_flag(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
}

bool sleep_on(const std::array<int, 2>& fds, int limit_ms, pollfd console) {
    std::array<pollfd, 3> polled{};
    nfds_t count = 0;
    const bool with_console = console.fd >= 0;
    if (with_console) {
        polled[count++] = {console.fd, console.events, 0};
    }
    for (const int fd : fds) {
        if (fd >= 0) {
            polled[count++] = {fd, POLLIN, 0};
        }
    }
    if (poll(polled.data(), count, limit_ms) < 0) {
        return false;
    }
    return with_console && polled[0].revents != 0;
}

bool sleep_on_x11(void* display, const std::array<int, 2>& fds, pollfd console) {
    if (x11_events_held(display) > 0) {
        return false;
    }
    return sleep_on(fds, -1, console);
}

bool nothing_to_take() {
    return false;
}

void nothing_to_do() {}
