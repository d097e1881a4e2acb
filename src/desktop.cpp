#include "desktop.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "unknown"
#endif

// The few GLFW calls the hooks need, declared here rather than from GLFW's header: a raylib
// package may carry GLFW inside it and ship no header.
extern "C" {
struct GLFWwindow;
typedef void (*GLFWmousebuttonfun)(GLFWwindow*, int, int, int);
typedef void (*GLFWkeyfun)(GLFWwindow*, int, int, int, int);
typedef void (*GLFWwindowclosefun)(GLFWwindow*);
#ifndef QUORVEL_FIND_GLFW_AT_RUN_TIME
GLFWwindow* glfwGetCurrentContext(void);
int glfwWindowShouldClose(GLFWwindow* window);
GLFWmousebuttonfun glfwSetMouseButtonCallback(GLFWwindow* window, GLFWmousebuttonfun callback);
GLFWkeyfun glfwSetKeyCallback(GLFWwindow* window, GLFWkeyfun callback);
GLFWwindowclosefun glfwSetWindowCloseCallback(GLFWwindow* window, GLFWwindowclosefun callback);
#endif
}

namespace {

constexpr int GLFW_PRESS = 1;
constexpr int GLFW_MOUSE_BUTTON_LEFT = 0;

// --- Command line ---------------------------------------------------------------------------

const char* const usage_line = "Usage: combat_quorvel [--help | --version]\n";

const char* const help_text =
    "Combat Quorvel: a turn-based fight of one mage against three enemies.\n"
    "\n"
    "Click Play in the game's window: the fight is then played on this terminal.\n"
    "At your turn, type a number and press Enter:\n"
    "  1  show your spell book (this spends your turn)\n"
    "  2  cast a spell: type its combination of direction codes\n"
    "  3  try to escape\n"
    "  any other number ends the fight.\n"
    "Direction codes: 0 up, 1 right, 2 down, 3 left, as whole numbers separated by\n"
    "spaces or line breaks; 9 closes a combination that begins a longer one.\n"
    "A spell aimed at one enemy then asks for its number in the list, counted from 0.\n"
    "\n"
    "To quit, click Quit, press Escape in the window or close it.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// --- raylib's messages ----------------------------------------------------------------------

bool holding_logs = false;
std::vector<std::string> held_logs;
std::string glfw_reason; // the first error GLFW gave while the window was being opened

void write_log(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

void log_to_stderr(int level, const char* format, va_list args) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    const std::string line = std::string(level >= LOG_ERROR ? "ERROR: " : "WARNING: ") + text;
    if (!holding_logs) {
        write_log(line);
        return;
    }
    held_logs.push_back(line);
    // raylib writes GLFW's errors as "GLFW: Error: <code> Description: <reason>".
    const char* description = std::strstr(text, "Description: ");
    if (glfw_reason.empty() && std::strncmp(text, "GLFW: Error:", 12) == 0 &&
        description != nullptr) {
        glfw_reason = description + std::strlen("Description: ");
    }
}

// --- The icon -------------------------------------------------------------------------------

// A rectangle with rounded corners, from four circles and two rectangles.
void draw_rounded_rectangle(Image& image, int x, int y, int size, int radius, Color color) {
    ImageDrawRectangle(&image, x + radius, y, size - 2 * radius, size, color);
    ImageDrawRectangle(&image, x, y + radius, size, size - 2 * radius, color);
    const int far = x + size - radius - 1;
    const int low = y + size - radius - 1;
    ImageDrawCircle(&image, x + radius, y + radius, radius, color);
    ImageDrawCircle(&image, far, y + radius, radius, color);
    ImageDrawCircle(&image, x + radius, low, radius, color);
    ImageDrawCircle(&image, far, low, radius, color);
}

// A diamond from its centre and half-sizes, as two triangles.
void draw_diamond(Image& image, Vector2 centre, float half_width, float half_height, Color color) {
    const Vector2 top{centre.x, centre.y - half_height};
    const Vector2 bottom{centre.x, centre.y + half_height};
    const Vector2 left{centre.x - half_width, centre.y};
    const Vector2 right{centre.x + half_width, centre.y};
    ImageDrawTriangle(&image, top, left, right, color);
    ImageDrawTriangle(&image, left, bottom, right, color);
}

// --- Hooks into raylib's GLFW handlers ------------------------------------------------------

bool left_press_noted = false;
bool close_noted = false;

// The GLFW calls, from the very GLFW that raylib uses. A static raylib brings its GLFW into the
// game at link time. A shared raylib loads its GLFW as a library of its own, where it is looked
// up at run time; linking some other GLFW would give a second one, which has no window.
struct Glfw_calls {
    GLFWwindow* (*get_current_context)();
    int (*window_should_close)(GLFWwindow*);
    GLFWmousebuttonfun (*set_mouse_button_callback)(GLFWwindow*, GLFWmousebuttonfun);
    GLFWkeyfun (*set_key_callback)(GLFWwindow*, GLFWkeyfun);
    GLFWwindowclosefun (*set_window_close_callback)(GLFWwindow*, GLFWwindowclosefun);
};

#ifdef QUORVEL_FIND_GLFW_AT_RUN_TIME
template <typename Function> void look_up(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// All null when raylib keeps its GLFW hidden inside it: the game then plays without the hooks.
Glfw_calls raylibs_glfw() {
    Glfw_calls calls{};
    look_up(calls.get_current_context, "glfwGetCurrentContext");
    look_up(calls.window_should_close, "glfwWindowShouldClose");
    look_up(calls.set_mouse_button_callback, "glfwSetMouseButtonCallback");
    look_up(calls.set_key_callback, "glfwSetKeyCallback");
    look_up(calls.set_window_close_callback, "glfwSetWindowCloseCallback");
    return calls;
}
#else
Glfw_calls raylibs_glfw() {
    return {glfwGetCurrentContext, glfwWindowShouldClose, glfwSetMouseButtonCallback,
            glfwSetKeyCallback, glfwSetWindowCloseCallback};
}
#endif

bool complete(const Glfw_calls& calls) {
    return calls.get_current_context != nullptr && calls.window_should_close != nullptr &&
           calls.set_mouse_button_callback != nullptr && calls.set_key_callback != nullptr &&
           calls.set_window_close_callback != nullptr;
}

Glfw_calls glfw{};
GLFWmousebuttonfun raylib_mouse_button = nullptr;
GLFWkeyfun raylib_key = nullptr;
GLFWwindowclosefun raylib_close = nullptr;

void on_mouse_button(GLFWwindow* window, int button, int action, int mods) {
    if (raylib_mouse_button != nullptr) {
        raylib_mouse_button(window, button, action, mods);
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS) {
        left_press_noted = true;
    }
}

// raylib's key handler asks GLFW to close the window for its exit key (Escape).
void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (raylib_key != nullptr) {
        raylib_key(window, key, scancode, action, mods);
    }
    if (glfw.window_should_close(window) != 0) {
        close_noted = true;
    }
}

void on_close(GLFWwindow* window) {
    if (raylib_close != nullptr) {
        raylib_close(window);
    }
    close_noted = true;
}

} // namespace

int handle_command_line(int argc, const char* const* argv) {
    if (argc <= 1) {
        return -1;
    }
    const std::string option = argv[1];
    if (argc == 2 && option == "--help") {
        std::fputs(help_text, stdout);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::fputs("Combat Quorvel " QUORVEL_VERSION "\n", stdout);
        return 0;
    }
    std::fputs(usage_line, stderr);
    return 2;
}

void keep_standard_streams_open() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor is this one, since those below it are open by now.
        const int null_fd = open("/dev/null", O_RDWR);
        if (null_fd >= 0 && null_fd != fd) {
            dup2(null_fd, fd);
            close(null_fd);
        }
    }
}

void send_raylib_logs_to_stderr() {
    SetTraceLogCallback(log_to_stderr);
    SetTraceLogLevel(LOG_WARNING);
}

bool open_window(int width, int height, const char* title) {
    holding_logs = true;
    InitWindow(width, height, title);
    holding_logs = false;
    if (IsWindowReady()) {
        for (const std::string& line : held_logs) {
            write_log(line);
        }
        held_logs.clear();
        return true;
    }
    std::string reason = glfw_reason;
    if (reason.empty()) {
        reason = held_logs.empty() ? "no display?" : held_logs.back();
    }
    std::fprintf(stderr, "%s: cannot open the game window: %s\n", title, reason.c_str());
    return false;
}

Image create_game_icon(int size) {
    // Drawn on a 256-unit grid, scaled to the size asked for.
    const auto at = [size](float units) { return units * static_cast<float>(size) / 256.0f; };
    const auto px = [&at](float units) { return static_cast<int>(std::lround(at(units))); };
    Image icon = GenImageColor(size, size, BLANK);
    draw_rounded_rectangle(icon, px(8), px(8), px(240), px(40), BLUE);
    draw_rounded_rectangle(icon, px(20), px(20), px(216), px(28), BLACK);
    ImageDrawRectangle(&icon, px(120), px(120), px(16), px(104), GRAY); // the staff
    draw_diamond(icon, {at(128), at(88)}, at(46), at(62), WHITE);       // the crystal
    draw_diamond(icon, {at(128), at(88)}, at(34), at(48), BLUE);
    ImageDrawCircle(&icon, px(60), px(168), px(26), RED); // the fire ball
    ImageDrawCircle(&icon, px(60), px(168), px(13), YELLOW);
    // The bolt: two strokes that overlap at its bend.
    ImageDrawTriangle(&icon, {at(206), at(112)}, {at(172), at(170)}, {at(204), at(160)}, YELLOW);
    ImageDrawTriangle(&icon, {at(190), at(150)}, {at(226), at(150)}, {at(178), at(222)}, YELLOW);
    return icon;
}

void install_desktop_hooks() {
    Image icons[] = {create_game_icon(32), create_game_icon(64), create_game_icon(128)};
    SetWindowIcons(icons, 3);
    for (Image& icon : icons) {
        UnloadImage(icon);
    }
    glfw = raylibs_glfw();
    if (!complete(glfw)) {
        return;
    }
    // raylib made its window's context current.
    GLFWwindow* window = glfw.get_current_context();
    if (window == nullptr) {
        return;
    }
    raylib_mouse_button = glfw.set_mouse_button_callback(window, on_mouse_button);
    raylib_key = glfw.set_key_callback(window, on_key);
    raylib_close = glfw.set_window_close_callback(window, on_close);
}

bool left_button_went_down() {
    const bool went_down = IsMouseButtonPressed(MOUSE_BUTTON_LEFT) || left_press_noted;
    left_press_noted = false;
    return went_down;
}

void forget_mouse_presses() {
    left_press_noted = false;
}

bool close_requested() {
    return WindowShouldClose() || close_noted;
}

void rearm_console_input() {
    if (std::cin.eof()) {
        std::cin.clear();
        std::clearerr(stdin); // the C library keeps its own end-of-file mark under std::cin
    }
}
