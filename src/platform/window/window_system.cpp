// The window system chosen, and what differs by system asked of the right one.
#include "platform/window/window_system.h"

#include "platform/window/glfw/glfw_calls.h"
#include "platform/window/glfw/glfw_full_screen.h"
#include "platform/window/wayland/wayland_display.h"
#include "platform/window/x11/x11_display.h"
#include "platform/window/x11/x11_session.h"

namespace {

// The game's X session: opened once, at its first use, and closed at the end.
struct X11_side {
    bool tried = false;
    X11_session* session = nullptr;
    std::string refusal; // the X server's, where it refused the game
};

X11_side x11;

} // namespace

X11_session* window_x11_session() {
    if (!x11.tried) {
        x11.tried = true;
        x11.session = open_x11_session(x11.refusal);
    }
    return x11.session;
}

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

// The X server's answer, asked now where the game had not asked it yet.
bool window_system_refused(std::string& reason) {
    window_x11_session();
    reason = x11.refusal;
    return !reason.empty();
}

void toggle_full_screen(bool on_x11) {
    if (!on_x11) {
        toggle_glfw_full_screen();
    } else if (x11.session != nullptr) {
        x11_toggle_full_screen(*x11.session);
    }
}

Event_source pick_event_source(const char* title) {
    Event_source source = raylib_source();
    Glfw_connection glfw;
    if (!connect_glfw_source(source, glfw)) {
        connect_x11_source(source, window_x11_session(), title, nullptr);
    } else if (glfw.x11_display != nullptr) {
        connect_x11_source(source, window_x11_session(), title, glfw.x11_display);
    } else if (glfw.wayland_display != nullptr && wayland_reachable()) {
        connect_wayland_display(source, glfw.wayland_display);
    }
    return source;
}

void end_window_system() {
    close_x11_session(x11.session);
    x11 = X11_side{};
}
