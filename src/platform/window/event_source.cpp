// The choice of an event source, and the pieces the sources share.
#include "platform/window/event_source.h"

#include <algorithm>
#include <poll.h>
#include <vector>

#include "platform/window/accessibility/accessibility.h"
#include "platform/window/glfw/glfw_calls.h"
#include "platform/window/glfw/glfw_full_screen.h"
#include "platform/window/wayland/wayland_display.h"
#include "platform/window/x11/x11_display.h"

// Without a Wayland display that libwayland can find, GLFW would still try Wayland first, and
// libwayland prints an error of its own where no runtime folder is set (an X11 session reached by
// su or ssh, WAYLAND_DISPLAY kept): the game is an X11 client there, and says why X11 fails when
// it does.
bool choose_window_system() {
    if (wayland_display_named()) {
        return false;
    }
    const Glfw_calls glfw = raylibs_glfw();
    // glfwGetPlatform marks a GLFW that knows the hint (3.4).
    if (glfw.glfwGetPlatform != nullptr && glfw.glfwInitHint != nullptr) {
        glfw.glfwInitHint(GLFW_PLATFORM, GLFW_PLATFORM_X11);
    }
    return true;
}

bool window_system_refused(std::string& reason) {
    return !x11_display_reachable(reason);
}

void toggle_full_screen(const char* title, bool on_x11) {
    if (on_x11) {
        x11_toggle_full_screen(title);
        return;
    }
    toggle_glfw_full_screen();
}

Event_source pick_event_source(const char* title) {
    Event_source source = raylib_source();
    Glfw_connection glfw;
    if (!connect_glfw_source(source, glfw)) {
        connect_x11_source(source, title, nullptr);
    } else if (glfw.x11_display != nullptr) {
        connect_x11_source(source, title, glfw.x11_display);
    } else if (glfw.wayland_display != nullptr && wayland_reachable()) {
        connect_wayland_display(source, glfw.wayland_display);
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

namespace {

// The sooner of two limits (-1: none).
int sooner(int limit_ms, int other_ms) {
    if (limit_ms < 0) {
        return other_ms;
    }
    return other_ms < 0 ? limit_ms : std::min(limit_ms, other_ms);
}

} // namespace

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
