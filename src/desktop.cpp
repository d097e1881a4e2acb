#include "desktop.h"
#include "desktop_x11.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <utility>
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
typedef void (*GLFWwindowrefreshfun)(GLFWwindow*);
#ifndef QUORVEL_FIND_GLFW_AT_RUN_TIME
GLFWwindow* glfwGetCurrentContext(void);
int glfwWindowShouldClose(GLFWwindow* window);
GLFWmousebuttonfun glfwSetMouseButtonCallback(GLFWwindow* window, GLFWmousebuttonfun callback);
GLFWkeyfun glfwSetKeyCallback(GLFWwindow* window, GLFWkeyfun callback);
GLFWwindowclosefun glfwSetWindowCloseCallback(GLFWwindow* window, GLFWwindowclosefun callback);
GLFWwindowrefreshfun glfwSetWindowRefreshCallback(GLFWwindow* window,
                                                  GLFWwindowrefreshfun callback);
void* glfwGetX11Display(void);
#endif
}

namespace {

constexpr int GLFW_PRESS = 1;
constexpr int GLFW_MOUSE_BUTTON_LEFT = 0;
constexpr int GLFW_KEY_F12 = 301;

// Where GLFW's Display is out of reach (GLFW hidden inside raylib, or no X11 at all), the window
// is looked at this often: an event that came in while raylib last wrote to the server may wait
// in its buffer, where no wait on the descriptor sees it.
constexpr int unreachable_display_poll_ms = 100;

// The GLFW calls, from the very GLFW that raylib uses. A static raylib brings its GLFW into the
// game at link time. A shared raylib loads its GLFW as a library of its own, where it is looked
// up at run time; linking some other GLFW would give a second one, which has no window.
struct Glfw_calls {
    GLFWwindow* (*get_current_context)();
    int (*window_should_close)(GLFWwindow*);
    GLFWmousebuttonfun (*set_mouse_button_callback)(GLFWwindow*, GLFWmousebuttonfun);
    GLFWkeyfun (*set_key_callback)(GLFWwindow*, GLFWkeyfun);
    GLFWwindowclosefun (*set_window_close_callback)(GLFWwindow*, GLFWwindowclosefun);
    GLFWwindowrefreshfun (*set_window_refresh_callback)(GLFWwindow*, GLFWwindowrefreshfun);
    void* (*get_x11_display)(); // Xlib's Display
};

// Where presses come from: raylib's GLFW hooks, the X Input extension on the game's own display
// connection (GLFW hidden inside raylib), or raylib's once-a-frame state alone.
enum Press_source { PRESSES_FROM_HOOKS, PRESSES_FROM_XINPUT, PRESSES_FROM_RAYLIB };

// Everything the desktop glue keeps, in one place.
struct Desktop {
    const char* title = "Combat Quorvel";

    // raylib's messages while the window opens.
    bool holding_logs = false;
    std::vector<std::string> held_logs;
    std::string glfw_reason; // the first error GLFW gave while the window was being opened

    // raylib's GLFW, when the game can reach it, and raylib's own handlers that the hooks chain.
    Glfw_calls glfw{};
    GLFWmousebuttonfun raylib_mouse_button = nullptr;
    GLFWkeyfun raylib_key = nullptr;
    GLFWwindowclosefun raylib_close = nullptr;
    GLFWwindowrefreshfun raylib_refresh = nullptr;

    // The window's connection to the X server: GLFW's Display where GLFW is reachable, and its
    // descriptor (-1 when unknown); and the game's own connection, opened only where raylib's
    // GLFW is out of reach, to see exposures and presses.
    void* glfw_display = nullptr;
    int display_fd = -1;
    X11_watch* watch = nullptr;
    Press_source press_source = PRESSES_FROM_RAYLIB;

    // What came in since it was last asked about.
    bool press_noted = false;
    Vector2 press_position{};
    bool close_noted = false;
    bool exposed = false;

    // The fight's frame, drawn again on exposure while a turn waits at the terminal.
    std::function<void()> fight_frame;

    bool output_failed = false;
};

Desktop desktop;

// --- Command line ---------------------------------------------------------------------------

const char* const usage_line = "Usage: combat_quorvel [-h | --help | -V | --version]\n";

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
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

// The exit status for a command line that asks for something other than the game, or -1.
int handle_command_line(int argc, const char* const* argv) {
    if (argc <= 1) {
        return -1;
    }
    const std::string option = argv[1];
    const bool help = option == "--help" || option == "-h";
    const bool version = option == "--version" || option == "-V";
    if (argc == 2 && help) {
        std::cout << help_text << std::flush;
        return 0;
    }
    if (argc == 2 && version) {
        std::cout << "Combat Quorvel " QUORVEL_VERSION "\n" << std::flush;
        return 0;
    }
    // Name the first argument that is not taken.
    const bool extra = help || version;
    const std::string refused = extra ? argv[2] : option;
    const bool looks_like_option = !extra && refused.size() > 1 && refused[0] == '-';
    std::fprintf(stderr, "combat_quorvel: %s '%s'\n%s",
                 looks_like_option ? "unknown option" : "unexpected argument", refused.c_str(),
                 usage_line);
    return 2;
}

// --- Standard streams -----------------------------------------------------------------------

// Descriptors 0, 1 and 2 open, on /dev/null where one was closed, so that the display connection
// never takes one of them and the fight's text never goes into it.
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

// A console program whose output is lost must not play on as if it were seen: one line on
// standard error, the window closed, status 1.
[[noreturn]] void end_on_failed_write(int error) {
    desktop.output_failed = true;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", desktop.title,
                 std::strerror(error));
    if (IsWindowReady()) {
        CloseWindow();
    }
    std::exit(1);
}

// Standard output written straight to descriptor 1, so that a failed write is seen with its
// reason where the text is flushed: at every line of the fight, before every read, at exit.
struct Console_output_buffer : std::streambuf {
    std::array<char, 4096> buffer{};

    Console_output_buffer() { setp(buffer.data(), buffer.data() + buffer.size()); }

  protected:
    int_type overflow(int_type c) override {
        write_out();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        write_out();
        return 0;
    }

  private:
    void write_out() {
        const char* next = pbase();
        while (next < pptr() && !desktop.output_failed) {
            const ssize_t written = write(STDOUT_FILENO, next, static_cast<size_t>(pptr() - next));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                end_on_failed_write(written < 0 ? errno : EIO);
            }
            next += written;
        }
        setp(buffer.data(), buffer.data() + buffer.size());
    }
};

void wait_for_console_input();

// Standard input read straight from descriptor 0. When nothing is left in the buffer, a read
// waits on standard input and on the window together, so the window stays alive meanwhile.
struct Console_input_buffer : std::streambuf {
    std::array<char, 65536> buffer{};

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        wait_for_console_input();
        return fill() > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
    }
    // What can be had without waiting: what is buffered, or what standard input holds now.
    std::streamsize showmanyc() override {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 0) <= 0) {
            return 0;
        }
        const ssize_t count = fill();
        return count > 0 ? count : -1;
    }

  private:
    ssize_t fill() {
        ssize_t count = 0;
        do {
            count = read(STDIN_FILENO, buffer.data(), buffer.size());
        } while (count < 0 && errno == EINTR);
        setg(buffer.data(), buffer.data(), buffer.data() + (count > 0 ? count : 0));
        return count;
    }
};

// Made once and never destroyed: std::cout is flushed once more after every static is gone.
void use_console_buffers() {
    static auto* const output = new Console_output_buffer;
    static auto* const input = new Console_input_buffer;
    std::cout.rdbuf(output);
    std::cin.rdbuf(input);
}

// --- raylib's messages ----------------------------------------------------------------------

void write_log(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

void log_to_stderr(int level, const char* format, va_list args) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    const std::string line = std::string(level >= LOG_ERROR ? "ERROR: " : "WARNING: ") + text;
    if (!desktop.holding_logs) {
        write_log(line);
        return;
    }
    desktop.held_logs.push_back(line);
    // raylib writes GLFW's errors as "GLFW: Error: <code> Description: <reason>".
    const char* description = std::strstr(text, "Description: ");
    if (desktop.glfw_reason.empty() && std::strncmp(text, "GLFW: Error:", 12) == 0 &&
        description != nullptr) {
        desktop.glfw_reason = description + std::strlen("Description: ");
    }
}

// --- Opening the window ---------------------------------------------------------------------

// Opens the game's window. What raylib and the libraries under it say during the attempt is held
// back: when no window can be opened, standard error gets one line with the best reason instead.
bool open_window(int width, int height) {
    const Stderr_capture capture = begin_stderr_capture();
    desktop.holding_logs = true;
    InitWindow(width, height, desktop.title);
    desktop.holding_logs = false;
    const std::string said = end_stderr_capture(capture);
    if (IsWindowReady()) {
        std::fputs(said.c_str(), stderr);
        for (const std::string& line : desktop.held_logs) {
            write_log(line);
        }
        desktop.held_logs.clear();
        return true;
    }
    // The X server's own answer says more than GLFW's "failed to open display".
    std::string reason;
    if (x11_display_reachable(reason)) {
        reason = !desktop.glfw_reason.empty() ? desktop.glfw_reason
                 : !said.empty()              ? first_line(said)
                 : !desktop.held_logs.empty() ? desktop.held_logs.back()
                                              : "no display?";
    }
    std::fprintf(stderr, "%s: cannot open the game window: %s\n", desktop.title, reason.c_str());
    return false;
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

void give_window_its_icon() {
    Image icons[] = {create_game_icon(32), create_game_icon(64), create_game_icon(128)};
    SetWindowIcons(icons, 3);
    for (Image& icon : icons) {
        UnloadImage(icon);
    }
}

// --- Hooks into raylib's GLFW handlers ------------------------------------------------------

#ifdef QUORVEL_FIND_GLFW_AT_RUN_TIME
template <typename Function> void look_up(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// All null when raylib keeps its GLFW hidden inside it.
Glfw_calls raylibs_glfw() {
    Glfw_calls calls{};
    look_up(calls.get_current_context, "glfwGetCurrentContext");
    look_up(calls.window_should_close, "glfwWindowShouldClose");
    look_up(calls.set_mouse_button_callback, "glfwSetMouseButtonCallback");
    look_up(calls.set_key_callback, "glfwSetKeyCallback");
    look_up(calls.set_window_close_callback, "glfwSetWindowCloseCallback");
    look_up(calls.set_window_refresh_callback, "glfwSetWindowRefreshCallback");
    look_up(calls.get_x11_display, "glfwGetX11Display");
    return calls;
}
#else
Glfw_calls raylibs_glfw() {
    return {glfwGetCurrentContext, glfwWindowShouldClose,      glfwSetMouseButtonCallback,
            glfwSetKeyCallback,    glfwSetWindowCloseCallback, glfwSetWindowRefreshCallback,
            glfwGetX11Display};
}
#endif

bool complete(const Glfw_calls& calls) {
    return calls.get_current_context != nullptr && calls.window_should_close != nullptr &&
           calls.set_mouse_button_callback != nullptr && calls.set_key_callback != nullptr &&
           calls.set_window_close_callback != nullptr &&
           calls.set_window_refresh_callback != nullptr;
}

// The press is taken where it happened: raylib has just seen the motion that led there, and a
// long frame may let the pointer move on before the frame ends.
void on_mouse_button(GLFWwindow* window, int button, int action, int mods) {
    if (desktop.raylib_mouse_button != nullptr) {
        desktop.raylib_mouse_button(window, button, action, mods);
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS) {
        desktop.press_noted = true;
        desktop.press_position = GetMousePosition();
    }
}

// F12 never reaches raylib, whose screenshot and recording keys would write files. raylib's key
// handler asks GLFW to close the window for its exit key (Escape).
void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (key == GLFW_KEY_F12) {
        return;
    }
    if (desktop.raylib_key != nullptr) {
        desktop.raylib_key(window, key, scancode, action, mods);
    }
    if (desktop.glfw.window_should_close(window) != 0) {
        desktop.close_noted = true;
    }
}

void on_close(GLFWwindow* window) {
    if (desktop.raylib_close != nullptr) {
        desktop.raylib_close(window);
    }
    desktop.close_noted = true;
}

void on_refresh(GLFWwindow* window) {
    if (desktop.raylib_refresh != nullptr) {
        desktop.raylib_refresh(window);
    }
    desktop.exposed = true;
}

// False when raylib's GLFW cannot be reached.
bool hook_into_glfw() {
    desktop.glfw = raylibs_glfw();
    if (!complete(desktop.glfw)) {
        return false;
    }
    // raylib made its window's context current.
    GLFWwindow* window = desktop.glfw.get_current_context();
    if (window == nullptr) {
        return false;
    }
    // A GLFW without X11, or on Wayland, has no display connection to sleep on.
    desktop.glfw_display =
        desktop.glfw.get_x11_display != nullptr ? desktop.glfw.get_x11_display() : nullptr;
    desktop.display_fd =
        desktop.glfw_display != nullptr ? x11_connection_fd(desktop.glfw_display) : -1;
    desktop.raylib_mouse_button = desktop.glfw.set_mouse_button_callback(window, on_mouse_button);
    desktop.raylib_key = desktop.glfw.set_key_callback(window, on_key);
    desktop.raylib_close = desktop.glfw.set_window_close_callback(window, on_close);
    desktop.raylib_refresh = desktop.glfw.set_window_refresh_callback(window, on_refresh);
    desktop.press_source = PRESSES_FROM_HOOKS;
    return true;
}

// --- Serving the window ---------------------------------------------------------------------

// raylib forgets a close request at its next look at the events: keep it.
void keep_close_request() {
    if (WindowShouldClose()) {
        desktop.close_noted = true;
    }
}

// What the game's own connection saw: exposures, and presses where they were made.
void read_own_display() {
    if (desktop.watch == nullptr) {
        return;
    }
    X11_news news;
    read_x11_watch(desktop.watch, news);
    desktop.exposed = desktop.exposed || news.exposed;
    if (news.pressed) {
        desktop.press_noted = true;
        desktop.press_position = {news.x, news.y};
    }
}

// Where raylib's GLFW is out of reach, the game's own connection sees exposures and presses, and
// raylib's connection is found to sleep on.
void watch_window_from_outside() {
    desktop.watch = open_x11_watch(desktop.title);
    if (desktop.watch == nullptr) {
        return;
    }
    desktop.display_fd = find_raylibs_display_fd(desktop.watch);
    if (x11_watch_sees_presses(desktop.watch)) {
        desktop.press_source = PRESSES_FROM_XINPUT;
    }
}

// One look at the window's events: raylib's (GLFW answers pings), with the close request kept
// before raylib's look forgets it and after, and the game's own connection's.
void look_at_window_events() {
    keep_close_request();
    PollInputEvents();
    keep_close_request();
    read_own_display();
}

// Handles what the window received: GLFW answers pings and notes close requests; presses and
// exposures are noted; while a turn waits, an exposed window gets the fight's frame again.
void serve_window() {
    for (;;) {
        look_at_window_events();
        if (!desktop.exposed || !desktop.fight_frame) {
            return;
        }
        desktop.exposed = false;
        desktop.fight_frame(); // its EndDrawing looks at the events again
    }
}

// Sleeps until the window's connections (and standard input, when asked) have something. Every
// event has been taken from the libraries' queues just before; one read in meanwhile, as Xlib
// does whenever it writes, is seen here and ends the wait at once, as GLFW's own wait does.
bool sleep_until_readable(bool with_input) {
    if (desktop.glfw_display != nullptr && x11_events_held(desktop.glfw_display) > 0) {
        return false;
    }
    std::array<pollfd, 3> fds{};
    nfds_t count = 0;
    if (with_input) {
        fds[count++] = {STDIN_FILENO, POLLIN, 0};
    }
    if (desktop.display_fd >= 0) {
        fds[count++] = {desktop.display_fd, POLLIN, 0};
    }
    if (desktop.watch != nullptr) {
        fds[count++] = {x11_watch_fd(desktop.watch), POLLIN, 0};
    }
    const int timeout = desktop.glfw_display != nullptr ? -1 : unreachable_display_poll_ms;
    if (poll(fds.data(), count, timeout) < 0) {
        return false;
    }
    return with_input && fds[0].revents != 0;
}

bool press_pending() {
    return desktop.press_source == PRESSES_FROM_RAYLIB ? IsMouseButtonPressed(MOUSE_BUTTON_LEFT)
                                                       : desktop.press_noted;
}

// Standard input has nothing buffered: serve the window until it has. Clicks on the fight's
// screen are no clicks on the menu.
void wait_for_console_input() {
    if (!IsWindowReady()) {
        return;
    }
    for (;;) {
        serve_window();
        desktop.press_noted = false;
        if (sleep_until_readable(true)) {
            return;
        }
    }
}

} // namespace

int start_desktop(int argc, const char* const* argv, int width, int height, const char* title) {
    desktop.title = title;
    use_console_buffers();
    const int status = handle_command_line(argc, argv);
    if (status >= 0) {
        return status;
    }
    keep_standard_streams_open();
    send_raylib_logs_to_stderr();
    if (!open_window(width, height)) {
        return 1;
    }
    give_window_its_icon();
    // raylib would otherwise wait for events inside every look at them while the window is
    // minimized, and a fight at the terminal would wait for the window.
    SetWindowState(FLAG_WINDOW_ALWAYS_RUN);
    if (!hook_into_glfw()) {
        watch_window_from_outside();
    }
    return -1;
}

int stop_desktop() {
    std::cout.flush();
    CloseWindow();
    close_x11_watch(desktop.watch);
    desktop.watch = nullptr;
    return 0;
}

bool left_click(Vector2& where) {
    if (desktop.press_source == PRESSES_FROM_RAYLIB) {
        where = GetMousePosition();
        return IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    }
    const bool pressed = desktop.press_noted;
    where = desktop.press_position;
    desktop.press_noted = false;
    return pressed;
}

bool close_requested() {
    keep_close_request();
    return desktop.close_noted;
}

void wait_for_window_event() {
    while (!press_pending() && !close_requested() && !desktop.exposed) {
        sleep_until_readable(false);
        serve_window();
    }
    desktop.exposed = false;
}

void keep_fight_frame(std::function<void()> draw_frame) {
    keep_close_request();
    desktop.fight_frame = std::move(draw_frame);
}

void rearm_console_input() {
    // std::cin reads descriptor 0 itself (no C library buffer under it): clearing its state is
    // all it takes for a terminal to be read again.
    if (std::cin.eof()) {
        std::cin.clear();
    }
}

void forget_fight_window_input() {
    desktop.fight_frame = nullptr;
    // raylib takes a press still queued at the fight's end for a press at the next frame: let
    // it see the press and then see it again as held, so that no frame shows it as new.
    look_at_window_events();
    look_at_window_events();
    desktop.press_noted = false;
}

void send_raylib_logs_to_stderr() {
    SetTraceLogCallback(log_to_stderr);
    SetTraceLogLevel(LOG_WARNING);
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
