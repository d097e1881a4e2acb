// Full screen on GLFW's monitor, and back.
#include "platform/window/glfw/glfw_full_screen.h"

#include "platform/window/glfw/glfw_calls.h"

namespace {

// The window's size before full screen, in its own units, for its return.
struct Windowed_size {
    int width = 0;
    int height = 0;
};

Windowed_size windowed;

} // namespace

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
