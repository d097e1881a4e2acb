// The game's own X connection: its window found by pid and title, its exposures, presses and end
// seen.
#include "platform/window/x11/x11_watch.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/window/x11/x11_display.h"

struct X11_watch {
    Display* display = nullptr;
    Window window = 0; // the game's, 0 when not found
    Window cover = 0;  // the watch's own over it, taking the presses; 0 when none
};

namespace {

// Once another client destroys the game's window, every request about it fails: those errors
// are the news of its end, and no reason for Xlib to end the game.
struct Forgiven_errors {
    Window window = 0;
    Window cover = 0;         // made on the window, failing with it
    int glx_first_error = -1; // -1 without GLX
    XErrorHandler previous = nullptr;
    bool window_destroyed = false;
};

Forgiven_errors errors;

// GLX's errors for a drawable, or for the GLX window made on the game's window, that is gone.
bool is_glx_gone_drawable(int code) {
    constexpr int bad_drawable = 2;
    constexpr int bad_current_window = 5;
    constexpr int bad_window = 12;
    const int glx_code = code - errors.glx_first_error;
    return errors.glx_first_error >= 0 &&
           (glx_code == bad_drawable || glx_code == bad_current_window || glx_code == bad_window);
}

int on_x_error(Display* display, XErrorEvent* error) {
    const bool about_the_window =
        error->resourceid == errors.window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable ||
         is_glx_gone_drawable(error->error_code));
    if (about_the_window) {
        errors.window_destroyed = true;
        return 0;
    }
    // GLX names its own window for the game's, which went with it; the cover could not be made.
    if (errors.window_destroyed &&
        (is_glx_gone_drawable(error->error_code) || error->resourceid == errors.cover)) {
        return 0;
    }
    return errors.previous != nullptr ? errors.previous(display, error) : 0;
}

void forgive_errors_about(Display* display, Window window) {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (XQueryExtension(display, "GLX", &opcode, &first_event, &first_error) != 0) {
        errors.glx_first_error = first_error;
    }
    errors.window = window;
    if (errors.previous == nullptr) {
        errors.previous = XSetErrorHandler(on_x_error);
    }
}

bool same_peer(int fd, const sockaddr_storage& peer, socklen_t peer_length) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           length == peer_length && std::memcmp(&address, &peer, length) == 0;
}

// Only one client may select presses on a window, and raylib's GLFW has them on the game's: an
// input-only window of the watch's own, laid over it, takes them instead, as the server delivers
// them (after grabs, the button mapping and the window manager's bindings), however soon the
// release follows. It selects nothing else, so that motion, crossings and keys go on to raylib's
// window beneath. A window shows only within its parent: one of the largest size covers the
// game's at whatever size it takes, with no resize to follow late.
Window cover_for_presses(Display* display, Window window) {
    constexpr unsigned int largest = 32767;
    XSetWindowAttributes attributes{};
    attributes.event_mask = ButtonPressMask;
    const Window cover = XCreateWindow(display, window, 0, 0, largest, largest, 0, 0, InputOnly,
                                       CopyFromParent, CWEventMask, &attributes);
    errors.cover = cover;
    XMapWindow(display, cover);
    return cover;
}

// A press hands the pointer to the client that took it until the release: handed back at once,
// the moves made while the button is held reach raylib's window, and its pointer position with
// them. At the press's time, a hold that a later press began is left alone.
void note_press(Display* display, const XButtonEvent& press, X11_news& news) {
    XUngrabPointer(display, press.time);
    if (press.button == Button1) {
        news.pressed = true;
        news.press_x = press.x;
        news.press_y = press.y;
    }
}

} // namespace

X11_watch* open_x11_watch(const char* title, bool in_glfws_place) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    auto* watch = new X11_watch;
    watch->display = display;
    watch->window = x11_find_game_window(display, title);
    if (watch->window != 0) {
        XSelectInput(display, watch->window,
                     StructureNotifyMask | (in_glfws_place ? ExposureMask : 0));
        forgive_errors_about(display, watch->window);
        if (in_glfws_place) {
            watch->cover = cover_for_presses(display, watch->window);
        }
    }
    // A desktop sets its new scale in the root's resources (Xft.dpi) while the game runs.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XFlush(display);
    return watch;
}

void close_x11_watch(X11_watch* watch) {
    if (watch != nullptr) {
        XCloseDisplay(watch->display);
        delete watch;
    }
}

int x11_watch_fd(const X11_watch* watch) {
    return ConnectionNumber(watch->display);
}

bool x11_watch_takes_presses(const X11_watch* watch) {
    return watch->cover != 0;
}

int find_raylibs_display_fd(const X11_watch* watch) {
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    const int own_fd = ConnectionNumber(watch->display);
    if (getpeername(own_fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0) {
        return -1;
    }
    DIR* fds = opendir("/proc/self/fd");
    if (fds == nullptr) {
        return -1;
    }
    int found = -1;
    while (const dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        struct stat status = {};
        if (entry->d_name[0] == '.' || fd == own_fd || fd == dirfd(fds) ||
            fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
            continue;
        }
        if (same_peer(fd, peer, peer_length)) {
            found = fd;
            break;
        }
    }
    closedir(fds);
    return found;
}

void read_x11_watch(X11_watch* watch, X11_news& news) {
    Display* display = watch->display;
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        news.exposed = news.exposed || event.type == Expose;
        if (event.type == ButtonPress && event.xbutton.window == watch->cover) {
            note_press(watch->display, event.xbutton, news);
        }
        if (event.type == DestroyNotify && event.xdestroywindow.window == watch->window) {
            errors.window_destroyed = true;
        }
        news.resources_changed =
            news.resources_changed ||
            (event.type == PropertyNotify && event.xproperty.atom == XA_RESOURCE_MANAGER);
    }
    news.destroyed = errors.window_destroyed;
}
