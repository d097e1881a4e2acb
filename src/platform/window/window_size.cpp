// Full screen, and the window kept on the screen.
#include "platform/window/window_size.h"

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

void keep_title_bar_on_screen(const char* title) {
    X11_room room;
    if (!x11_screen_room(title, room)) {
        return;
    }
    // The window's pixels, which a desktop's scale makes more than its layout's.
    const int width = GetRenderWidth() + room.frame.left + room.frame.right;
    const int height = GetRenderHeight() + room.frame.top + room.frame.bottom;
    if (width <= room.area.width && height <= room.area.height) {
        return;
    }
    // GLFW places the window itself, not its frame.
    SetWindowPosition(room.area.x + room.frame.left, room.area.y + room.frame.top);
}
