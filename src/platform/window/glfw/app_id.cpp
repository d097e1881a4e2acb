// The Wayland app_id of the game's window: the desktop file's name, by which task bars and docks
// show the game's name and icon.
//
// raylib resets GLFW's window hints inside InitWindow, so a hint given before it is lost: the
// hint is given just before raylib creates the window, by standing in front of GLFW's
// glfwCreateWindow. With GLFW linked into the game, the linker sends raylib's call here
// (--wrap); with a shared GLFW, the game's own glfwCreateWindow comes first for the dynamic
// linker and hands the call on to GLFW's.
#include <dlfcn.h>

extern "C" {
struct GLFWwindow;
struct GLFWmonitor;
}

namespace {

constexpr int GLFW_WAYLAND_APP_ID = 0x00026001;

using Create_window = GLFWwindow* (*)(int, int, const char*, GLFWmonitor*, GLFWwindow*);

} // namespace

#if defined(QUORVEL_WRAP_CREATE_WINDOW)

// The linker's names for the call sent here and for GLFW's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void glfwWindowHintString(int hint, const char* value);
GLFWwindow* __real_glfwCreateWindow(int, int, const char*, GLFWmonitor*, GLFWwindow*);

GLFWwindow* __wrap_glfwCreateWindow(int width, int height, const char* title, GLFWmonitor* monitor,
                                    GLFWwindow* share) {
    glfwWindowHintString(GLFW_WAYLAND_APP_ID, QUORVEL_APP_ID);
    return __real_glfwCreateWindow(width, height, title, monitor, share);
}
}
// NOLINTEND(bugprone-reserved-identifier)

#elif defined(QUORVEL_INTERPOSE_CREATE_WINDOW)

extern "C" GLFWwindow* glfwCreateWindow(int width, int height, const char* title,
                                        GLFWmonitor* monitor, GLFWwindow* share) {
    using Hint_string = void (*)(int, const char*);
    auto hint = reinterpret_cast<Hint_string>(dlsym(RTLD_NEXT, "glfwWindowHintString"));
    auto create = reinterpret_cast<Create_window>(dlsym(RTLD_NEXT, "glfwCreateWindow"));
    if (create == nullptr) {
        return nullptr;
    }
    if (hint != nullptr) {
        hint(GLFW_WAYLAND_APP_ID, QUORVEL_APP_ID);
    }
    return create(width, height, title, monitor, share);
}

#endif
