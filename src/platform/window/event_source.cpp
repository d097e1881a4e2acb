// The pieces the event sources share.
#include "platform/window/event_source.h"

#include <poll.h>
#include <vector>

#include "platform/window/accessibility/accessibility.h"
#include "platform/window/time_limits.h"

bool take_noted_press(Window_news& news, Vector2& where) {
    where = news.press_position;
    return take_flag(news.pressed);
}

bool take_flag(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
}

// One poll for the console, the window and the accessibility bus, whose own descriptors and
// limit come last.
bool sleep_on(const std::array<int, 2>& fds, int limit_ms, pollfd console) {
    std::vector<pollfd> polled;
    const bool with_console = console.fd >= 0;
    if (with_console) {
        polled.push_back({console.fd, console.events, 0});
    }
    for (const int fd : fds) {
        if (fd >= 0) {
            polled.push_back({fd, POLLIN, 0});
        }
    }
    Bus_sleep bus;
    begin_bus_sleep(bus);
    const size_t bus_first = polled.size();
    polled.insert(polled.end(), bus.fds.begin(), bus.fds.end());
    const int ready = poll(polled.data(), polled.size(), sooner(limit_ms, bus.limit_ms));
    end_bus_sleep(bus, polled.data() + bus_first);
    return ready > 0 && with_console && polled[0].revents != 0;
}

bool nothing_to_take() {
    return false;
}

void nothing_to_do() {}
