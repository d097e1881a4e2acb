// Full screen, and the window kept on the screen.
#include "platform/window/window_size.h"

#include "platform/window/glfw_calls.h"
#include "platform/window/monitors.h"
#include "platform/window/x11_display.h"
#include "raylib.h"

namespace {

// The window's size before full screen, in its own units, for its return.
struct Windowed_size {
    int width = 0;
    int height = 0;
};

Windowed_size windowed;

// The dpi the window follows now.
float followed_dpi = usual_dpi;

// On X11, a window's own units are its pixels.
Vector2 window_pixels() {
    return {static_cast<float>(GetRenderWidth()), static_cast<float>(GetRenderHeight())};
}

// The room in the work area, within the window manager's frame.
Window_room room_within_frame(const X11_room& room) {
    return {room.area.x + room.frame.left, room.area.y + room.frame.top,
            Vector2{static_cast<float>(room.area.width - room.frame.left - room.frame.right),
                    static_cast<float>(room.area.height - room.frame.top - room.frame.bottom)}};
}

// A window that keeps its size still goes to the room where it does not lie in it whole.
void keep_in_room(Window_fit& fit, const Window_room& room) {
    if (fit.moved) {
        return;
    }
    const Vector2 position = GetWindowPosition();
    const Window_rect now{static_cast<int>(position.x), static_cast<int>(position.y),
                          static_cast<int>(fit.size.x), static_cast<int>(fit.size.y)};
    const Window_rect kept =
        kept_in_room(now, {room.left, room.top, static_cast<int>(room.inside.x),
                           static_cast<int>(room.inside.y)});
    fit.moved = kept.x != now.x || kept.y != now.y;
    fit.left = kept.x;
    fit.top = kept.y;
}

// The window at `wanted` pixels, or at what the work area of the monitor that holds `near` has
// room for (fit_window), on that monitor.
void fit_on_screen(const char* title, const Window_sizes& sizes, Vector2 wanted,
                   unsigned long near) {
    X11_room room;
    if (!x11_screen_room(title, room, near)) {
        return;
    }
    const Window_room inside = room_within_frame(room);
    Window_fit fit = fit_window(sizes, wanted, inside, window_pixels());
    keep_in_room(fit, inside);
    if (fit.resized) {
        SetWindowSize(static_cast<int>(fit.size.x), static_cast<int>(fit.size.y));
    }
    if (fit.moved) {
        SetWindowPosition(fit.left, fit.top);
    }
}

// GLFW's full screen on a monitor: on Wayland the toplevel's own full-screen state.
void toggle_glfw_full_screen() {
    const Glfw_calls glfw = raylibs_glfw();
    GLFWwindow* window = complete(glfw) ? glfw.glfwGetCurrentContext() : nullptr;
    if (window == nullptr) {
        return;
    }
    if (glfw.glfwGetWindowMonitor(window) != nullptr) {
        glfw.glfwSetWindowMonitor(window, nullptr, 0, 0, windowed.width, windowed.height,
                                  GLFW_DONT_CARE);
        return;
    }
    glfw.glfwGetWindowSize(window, &windowed.width, &windowed.height);
    GLFWmonitor* monitor = glfw.glfwGetPrimaryMonitor();
    if (monitor != nullptr) {
        glfw.glfwSetWindowMonitor(window, monitor, 0, 0, windowed.width, windowed.height,
                                  GLFW_DONT_CARE);
    }
}

} // namespace

void toggle_full_screen(const char* title, bool on_x11) {
    if (on_x11) {
        x11_toggle_full_screen(title);
        return;
    }
    toggle_glfw_full_screen();
}

void keep_window_on_screen(const char* title, const Window_sizes& sizes, unsigned long near) {
    followed_dpi = x11_resources_dpi();
    fit_on_screen(title, sizes, layout_at_dpi(sizes.layout, followed_dpi), near);
}

void follow_desktop_scale(const char* title, const Window_sizes& sizes) {
    const float dpi = x11_resources_dpi();
    if (dpi == followed_dpi) {
        return;
    }
    followed_dpi = dpi;
    fit_on_screen(title, sizes, layout_at_dpi(sizes.layout, followed_dpi), x11_game_window);
}
