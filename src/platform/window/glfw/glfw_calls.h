// The GLFW calls, in one table.
#pragma once
// The GLFW calls the glue makes, from the very GLFW that raylib uses, written once: the table
// below yields their declarations, the record that holds them, their look-up and the check that
// none is missing. Declared here rather than from GLFW's header: a raylib package may carry GLFW
// inside it and ship no header.

extern "C" {
struct GLFWwindow;
struct GLFWmonitor;
typedef void (*GLFWmousebuttonfun)(GLFWwindow*, int, int, int);
typedef void (*GLFWkeyfun)(GLFWwindow*, int, int, int, int);
typedef void (*GLFWwindowclosefun)(GLFWwindow*);
typedef void (*GLFWwindowrefreshfun)(GLFWwindow*);
typedef void (*GLFWframebuffersizefun)(GLFWwindow*, int, int);
typedef void (*GLFWwindowcontentscalefun)(GLFWwindow*, float, float);
}

// GLFW's values for the constants the hooks compare with.
constexpr int GLFW_RELEASE = 0;
constexpr int GLFW_PRESS = 1;
constexpr int GLFW_MOUSE_BUTTON_LEFT = 0;
constexpr int GLFW_KEY_F12 = 301;
constexpr int GLFW_DONT_CARE = -1;
constexpr int GLFW_PLATFORM = 0x00050003;
constexpr int GLFW_PLATFORM_WAYLAND = 0x00060003;
constexpr int GLFW_PLATFORM_X11 = 0x00060004;

// CALL(name, result, parameters): the calls the hooks cannot do without.
#define QUORVEL_GLFW_NEEDED_CALLS(CALL)                                                            \
    CALL(glfwGetCurrentContext, GLFWwindow*, (void))                                               \
    CALL(glfwWindowShouldClose, int, (GLFWwindow*))                                                \
    CALL(glfwSetMouseButtonCallback, GLFWmousebuttonfun, (GLFWwindow*, GLFWmousebuttonfun))        \
    CALL(glfwSetKeyCallback, GLFWkeyfun, (GLFWwindow*, GLFWkeyfun))                                \
    CALL(glfwSetWindowCloseCallback, GLFWwindowclosefun, (GLFWwindow*, GLFWwindowclosefun))        \
    CALL(glfwSetWindowRefreshCallback, GLFWwindowrefreshfun, (GLFWwindow*, GLFWwindowrefreshfun))  \
    CALL(glfwSetFramebufferSizeCallback, GLFWframebuffersizefun,                                   \
         (GLFWwindow*, GLFWframebuffersizefun))                                                    \
    CALL(glfwSetWindowContentScaleCallback, GLFWwindowcontentscalefun,                             \
         (GLFWwindow*, GLFWwindowcontentscalefun))                                                 \
    CALL(glfwGetWindowSize, void, (GLFWwindow*, int*, int*))                                       \
    CALL(glfwGetFramebufferSize, void, (GLFWwindow*, int*, int*))                                  \
    CALL(glfwGetPrimaryMonitor, GLFWmonitor*, (void))                                              \
    CALL(glfwGetWindowMonitor, GLFWmonitor*, (GLFWwindow*))                                        \
    CALL(glfwSetWindowMonitor, void, (GLFWwindow*, GLFWmonitor*, int, int, int, int, int))

// The calls a GLFW may lack: each backend's own are there only when it was built with it.
#define QUORVEL_GLFW_OPTIONAL_CALLS(CALL)                                                          \
    CALL(glfwGetPlatform, int, (void))                                                             \
    CALL(glfwInitHint, void, (int, int))                                                           \
    CALL(glfwGetX11Display, void*, (void))                                                         \
    CALL(glfwGetWaylandDisplay, void*, (void))

#define QUORVEL_GLFW_CALLS(CALL) QUORVEL_GLFW_NEEDED_CALLS(CALL) QUORVEL_GLFW_OPTIONAL_CALLS(CALL)

// A static raylib brings its GLFW into the game at link time. A shared raylib loads its GLFW as a
// library of its own, where it is looked up at run time: linking some other GLFW would give a
// second one, which has no window.
// The calls a GLFW may lack are weak there: null when the GLFW linked has none.
#ifndef QUORVEL_FIND_GLFW_AT_RUN_TIME
extern "C" {
#define QUORVEL_DECLARE_GLFW(name, result, parameters) result name parameters;
#define QUORVEL_DECLARE_WEAK_GLFW(name, result, parameters)                                        \
    __attribute__((weak)) result name parameters;
QUORVEL_GLFW_NEEDED_CALLS(QUORVEL_DECLARE_GLFW)
QUORVEL_GLFW_OPTIONAL_CALLS(QUORVEL_DECLARE_WEAK_GLFW)
#undef QUORVEL_DECLARE_WEAK_GLFW
#undef QUORVEL_DECLARE_GLFW
}
#endif

struct Glfw_calls {
// A pointer declarator cannot take the parentheses the check asks for.
#define QUORVEL_GLFW_MEMBER(name, result, parameters)                                              \
    result(*name) parameters = nullptr; // NOLINT(bugprone-macro-parentheses)
    QUORVEL_GLFW_CALLS(QUORVEL_GLFW_MEMBER)
#undef QUORVEL_GLFW_MEMBER
};

// Every call of the table, null where raylib's GLFW is out of reach (hidden inside raylib).
Glfw_calls raylibs_glfw();

// Whether every call the hooks need was found.
bool complete(const Glfw_calls& calls);
