// Events from raylib's GLFW itself, where the game can reach it: hooks chained in front of
// raylib's handlers see every press, close request and exposure, and the wait sleeps on GLFW's
// own X connection; the game's own connection sees the window destroyed by another client.
#include "platform/event_source.h"

#include "platform/glfw_calls.h"
#include "platform/x11_display.h"
#include "platform/x11_watch.h"

namespace {

// Where GLFW has no X11 Display to give (a GLFW without X11, or on Wayland), the window is
// looked at this often.
constexpr int look_every_ms = 100;

struct Glfw_source {
    Glfw_calls glfw;
    // raylib's own handlers, which the hooks chain.
    GLFWmousebuttonfun raylib_mouse_button = nullptr;
    GLFWkeyfun raylib_key = nullptr;
    GLFWwindowclosefun raylib_close = nullptr;
    GLFWwindowrefreshfun raylib_refresh = nullptr;
    void* display = nullptr; // Xlib's Display, null when GLFW has none
    X11_watch* watch = nullptr;
    std::array<int, 2> fds{-1, -1}; // GLFW's connection and the watch's
    Window_news news;
};

Glfw_source glfw_source;

// The press is taken where it happened: raylib has just seen the motion that led there, and a
// long frame may let the pointer move on before the frame ends.
void on_mouse_button(GLFWwindow* window, int button, int action, int mods) {
    if (glfw_source.raylib_mouse_button != nullptr) {
        glfw_source.raylib_mouse_button(window, button, action, mods);
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS) {
        glfw_source.news.pressed = true;
        glfw_source.news.press_position = GetMousePosition();
    }
}

// F12 never reaches raylib, whose screenshot and recording keys would write files. raylib's key
// handler asks GLFW to close the window for its exit key (Escape).
void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (key == GLFW_KEY_F12) {
        return;
    }
    if (glfw_source.raylib_key != nullptr) {
        glfw_source.raylib_key(window, key, scancode, action, mods);
    }
    if (glfw_source.glfw.glfwWindowShouldClose(window) != 0) {
        glfw_source.news.closed = true;
    }
}

void on_close(GLFWwindow* window) {
    if (glfw_source.raylib_close != nullptr) {
        glfw_source.raylib_close(window);
    }
    glfw_source.news.closed = true;
}

void on_refresh(GLFWwindow* window) {
    if (glfw_source.raylib_refresh != nullptr) {
        glfw_source.raylib_refresh(window);
    }
    glfw_source.news.exposed = true;
}

// Every event has been taken from GLFW's queue just before. One that Xlib read meanwhile, as it
// does whenever it writes, is seen here and ends the wait at once, as GLFW's own wait does.
bool wait(pollfd console) {
    if (glfw_source.display == nullptr) {
        return sleep_on(glfw_source.fds, look_every_ms, console);
    }
    if (x11_events_held(glfw_source.display) > 0) {
        return false;
    }
    return sleep_on(glfw_source.fds, -1, console);
}

bool press_pending() {
    return glfw_source.news.pressed;
}

bool take_press(Vector2& where) {
    return take_noted_press(glfw_source.news, where);
}

bool take_close() {
    return take_flag(glfw_source.news.closed);
}

bool take_exposure() {
    return take_flag(glfw_source.news.exposed);
}

void read_events() {
    if (glfw_source.watch != nullptr) {
        X11_news seen;
        read_x11_watch(glfw_source.watch, seen);
        glfw_source.news.gone = seen.destroyed;
    }
}

bool window_gone() {
    return glfw_source.news.gone;
}

void stop() {
    close_x11_watch(glfw_source.watch);
    glfw_source.watch = nullptr;
}

} // namespace

bool window_may_follow_scale() {
    return complete(raylibs_glfw());
}

bool connect_glfw_source(Event_source& source, const char* title) {
    Glfw_source& state = glfw_source;
    state.glfw = raylibs_glfw();
    if (!complete(state.glfw)) {
        return false;
    }
    // raylib made its window's context current.
    GLFWwindow* window = state.glfw.glfwGetCurrentContext();
    if (window == nullptr) {
        return false;
    }
    if (state.glfw.glfwGetX11Display != nullptr) {
        state.display = state.glfw.glfwGetX11Display();
    }
    if (state.display != nullptr) {
        state.watch = open_x11_watch(title, false);
        state.fds = {x11_connection_fd(state.display),
                     state.watch != nullptr ? x11_watch_fd(state.watch) : -1};
    }
    state.raylib_mouse_button = state.glfw.glfwSetMouseButtonCallback(window, on_mouse_button);
    state.raylib_key = state.glfw.glfwSetKeyCallback(window, on_key);
    state.raylib_close = state.glfw.glfwSetWindowCloseCallback(window, on_close);
    state.raylib_refresh = state.glfw.glfwSetWindowRefreshCallback(window, on_refresh);
    source = {read_events, wait,          press_pending, take_press,
              take_close,  take_exposure, window_gone,   stop};
    return true;
}
