// Events from raylib's GLFW itself, where the game can reach it: hooks chained in front of
// raylib's handlers see every press, close request, exposure and change of scale. The wait on
// GLFW's own connection, X11 or Wayland, is that system's.
#include "platform/window/event_source.h"

#include "platform/window/glfw/glfw_calls.h"
#include "platform/window/reader_keys.h"

namespace {

struct Glfw_source {
    Glfw_calls glfw;
    // raylib's own handlers, which the hooks chain.
    GLFWmousebuttonfun raylib_mouse_button = nullptr;
    GLFWkeyfun raylib_key = nullptr;
    GLFWwindowclosefun raylib_close = nullptr;
    GLFWwindowrefreshfun raylib_refresh = nullptr;
    GLFWframebuffersizefun raylib_framebuffer_size = nullptr;
    GLFWwindowcontentscalefun raylib_content_scale = nullptr;
    void* x11_display = nullptr; // Xlib's Display, null off X11: the keys' names come from it
    Window_news news;
};

Glfw_source glfw_source;

// Where the pointer is, in the window's pixels: on X11 its units are pixels, on Wayland those of
// the output, which a scale of 2 draws on twice as many.
Vector2 pointer_in_pixels(GLFWwindow* window) {
    int width = 0;
    int height = 0;
    int pixels_wide = 0;
    int pixels_high = 0;
    glfw_source.glfw.glfwGetWindowSize(window, &width, &height);
    glfw_source.glfw.glfwGetFramebufferSize(window, &pixels_wide, &pixels_high);
    const Vector2 pointer = GetMousePosition();
    if (width <= 0 || height <= 0) {
        return pointer;
    }
    return {pointer.x * static_cast<float>(pixels_wide) / static_cast<float>(width),
            pointer.y * static_cast<float>(pixels_high) / static_cast<float>(height)};
}

// The press is taken where it happened: raylib has just seen the motion that led there, and a
// long frame may let the pointer move on before the frame ends.
void on_mouse_button(GLFWwindow* window, int button, int action, int mods) {
    if (glfw_source.raylib_mouse_button != nullptr) {
        glfw_source.raylib_mouse_button(window, button, action, mods);
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS) {
        glfw_source.news.pressed = true;
        glfw_source.news.press_position = pointer_in_pixels(window);
    }
}

// On X11 GLFW's scancode is the X keycode. A key repeated is pressed again, as toolkits tell it.
bool taken_by_reader(int scancode, int action, int mods) {
    return x11_key_taken_by_reader(glfw_source.x11_display, action != GLFW_RELEASE,
                                   static_cast<unsigned>(scancode), x11_modifiers_of_glfw(mods),
                                   key_time_now());
}

// A screen reader hears each key first; one it takes is its own. F12 never reaches raylib, whose
// screenshot and recording keys would write files. raylib's key handler asks GLFW to close the
// window for its exit key (Escape).
void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (taken_by_reader(scancode, action, mods) || key == GLFW_KEY_F12) {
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

// The pointer in the window's own units, unscaled: raylib would scale it by the desktop's scale
// (and on Wayland, built for X11, scale units that are not pixels), where the desktop maps it to
// the layout as drawn, whatever the window's size.
void keep_mouse_unscaled() {
    SetMouseScale(1.0f, 1.0f);
}

// A window of new pixels (resized, full screen, a new scale) needs its frame drawn again at its
// new size, whether or not the window system counts that as an exposure.
void on_framebuffer_size(GLFWwindow* window, int width, int height) {
    if (glfw_source.raylib_framebuffer_size != nullptr) {
        glfw_source.raylib_framebuffer_size(window, width, height);
    }
    keep_mouse_unscaled();
    glfw_source.news.exposed = true;
}

void on_content_scale(GLFWwindow* window, float x_scale, float y_scale) {
    if (glfw_source.raylib_content_scale != nullptr) {
        glfw_source.raylib_content_scale(window, x_scale, y_scale);
    }
    keep_mouse_unscaled();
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

} // namespace

bool raylib_may_scale_window() {
    return complete(raylibs_glfw());
}

bool connect_glfw_source(Event_source& source, Glfw_connection& connection) {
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
    // GLFW answers for one platform only: asked for the other's connection, it prints an error.
    connection.on_wayland = state.glfw.glfwGetPlatform != nullptr &&
                            state.glfw.glfwGetPlatform() == GLFW_PLATFORM_WAYLAND;
    if (connection.on_wayland) {
        if (state.glfw.glfwGetWaylandDisplay != nullptr) {
            connection.wayland_display = state.glfw.glfwGetWaylandDisplay();
        }
    } else if (state.glfw.glfwGetX11Display != nullptr) {
        connection.x11_display = state.glfw.glfwGetX11Display();
    }
    state.x11_display = connection.x11_display;
    state.raylib_mouse_button = state.glfw.glfwSetMouseButtonCallback(window, on_mouse_button);
    state.raylib_key = state.glfw.glfwSetKeyCallback(window, on_key);
    state.raylib_close = state.glfw.glfwSetWindowCloseCallback(window, on_close);
    state.raylib_refresh = state.glfw.glfwSetWindowRefreshCallback(window, on_refresh);
    state.raylib_framebuffer_size =
        state.glfw.glfwSetFramebufferSizeCallback(window, on_framebuffer_size);
    // raylib follows the content scale only for a window that follows the desktop's scale.
    if (IsWindowState(FLAG_WINDOW_HIGHDPI)) {
        state.raylib_content_scale =
            state.glfw.glfwSetWindowContentScaleCallback(window, on_content_scale);
    }
    keep_mouse_unscaled();
    source.press_pending = press_pending;
    source.take_press = take_press;
    source.take_close = take_close;
    source.take_exposure = take_exposure;
    source.on_x11 = !connection.on_wayland;
    return true;
}
