// Full screen, and the window kept on the screen.
#include "platform/window/window_size.h"

#include <algorithm>
#include <cmath>

#include "platform/window/gl_limits.h"
#include "platform/window/glfw_calls.h"
#include "platform/window/x11_display.h"
#include "raylib.h"

namespace {

// The window's size before full screen, in its own units, for its return.
struct Windowed_size {
    int width = 0;
    int height = 0;
};

Windowed_size windowed;

// The dpi of the desktop's usual scale, and the one the window follows now.
constexpr float usual_dpi = 96.0f;
float followed_dpi = usual_dpi;

// On X11, a window's own units are its pixels.
Vector2 window_pixels() {
    return {static_cast<float>(GetRenderWidth()), static_cast<float>(GetRenderHeight())};
}

// The layout's size at the scale followed, never under the least size: the window takes no
// less (below 48 dpi), and is placed for the size it takes.
Vector2 scaled_layout(const Window_sizes& sizes) {
    const float scale = followed_dpi / usual_dpi;
    return {std::max(sizes.least.x, std::round(sizes.layout.x * scale)),
            std::max(sizes.least.y, std::round(sizes.layout.y * scale))};
}

// The largest size of the layout's shape, never under the least, within this room.
Vector2 largest_fitting(const Window_sizes& sizes, Vector2 room) {
    const float scale = std::min(room.x / sizes.layout.x, room.y / sizes.layout.y);
    return {std::max(sizes.least.x, std::floor(sizes.layout.x * scale)),
            std::max(sizes.least.y, std::floor(sizes.layout.y * scale))};
}

// The window at `wanted` pixels where the work area has room for it with its frame, else at the
// largest that fits; centred in the work area when its size changes, at its corner when even the
// least size does not fit. GLFW places the window itself, not its frame.
void fit_on_screen(const char* title, const Window_sizes& sizes, Vector2 wanted) {
    X11_room room;
    if (!x11_screen_room(title, room)) {
        return;
    }
    const Vector2 inside{static_cast<float>(room.area.width - room.frame.left - room.frame.right),
                         static_cast<float>(room.area.height - room.frame.top - room.frame.bottom)};
    const bool wanted_fits = wanted.x <= inside.x && wanted.y <= inside.y;
    const Vector2 size = wanted_fits ? wanted : largest_fitting(sizes, inside);
    const Vector2 now = window_pixels();
    const bool resized = size.x != now.x || size.y != now.y;
    if (resized) {
        SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    const int left = room.area.x + room.frame.left;
    const int top = room.area.y + room.frame.top;
    if (size.x > inside.x || size.y > inside.y) {
        SetWindowPosition(left, top);
    } else if (resized) {
        SetWindowPosition(left + static_cast<int>((inside.x - size.x) / 2),
                          top + static_cast<int>((inside.y - size.y) / 2));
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

void keep_window_on_screen(const char* title, const Window_sizes& sizes) {
    followed_dpi = x11_resources_dpi();
    fit_on_screen(title, sizes, scaled_layout(sizes));
}

void follow_desktop_scale(const char* title, const Window_sizes& sizes) {
    const float dpi = x11_resources_dpi();
    if (dpi == followed_dpi) {
        return;
    }
    followed_dpi = dpi;
    fit_on_screen(title, sizes, scaled_layout(sizes));
}

void keep_window_drawable() {
    static const int side = [] {
        const int largest = largest_drawable_side();
        SetWindowMaxSize(largest, largest);
        return largest;
    }();
    const int width = GetRenderWidth();
    const int height = GetRenderHeight();
    if (width <= side && height <= side) {
        return;
    }
    // In the window's units, which a Wayland output's scale makes fewer than its pixels.
    const float units =
        width > 0 ? static_cast<float>(GetScreenWidth()) / static_cast<float>(width) : 1.0f;
    SetWindowSize(static_cast<int>(static_cast<float>(std::min(width, side)) * units),
                  static_cast<int>(static_cast<float>(std::min(height, side)) * units));
}
