// libwayland-client's calls for a sleep on the display, looked up where GLFW loaded them.
#include "platform/window/wayland/wayland_display.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <poll.h>

namespace {

struct Wayland_calls {
    int (*get_fd)(void*) = nullptr;
    int (*flush)(void*) = nullptr;
    int (*prepare_read)(void*) = nullptr;
    void (*cancel_read)(void*) = nullptr;
    int (*get_error)(void*) = nullptr;
};

template <typename Function> void look_up(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// GLFW loads the library itself when it runs on Wayland: never load a second one here.
Wayland_calls find_wayland_calls() {
    Wayland_calls calls;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return calls;
    }
    look_up(library, calls.get_fd, "wl_display_get_fd");
    look_up(library, calls.flush, "wl_display_flush");
    look_up(library, calls.prepare_read, "wl_display_prepare_read");
    look_up(library, calls.cancel_read, "wl_display_cancel_read");
    look_up(library, calls.get_error, "wl_display_get_error");
    // GLFW keeps the library loaded until the game ends.
    dlclose(library);
    return calls;
}

const Wayland_calls& wayland() {
    static const Wayland_calls calls = find_wayland_calls();
    return calls;
}

bool absolute_path(const char* path) {
    return path != nullptr && path[0] == '/';
}

// A peer that closed its end of a socket leaves it hung up, readable or not.
bool hung_up(int fd) {
    pollfd polled{fd, POLLIN, 0};
    return poll(&polled, 1, 0) > 0 && (polled.revents & (POLLHUP | POLLERR)) != 0;
}

} // namespace

bool wayland_display_named() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') {
        return false;
    }
    return absolute_path(name) || absolute_path(std::getenv("XDG_RUNTIME_DIR"));
}

bool wayland_reachable() {
    const Wayland_calls& calls = wayland();
    return calls.get_fd != nullptr && calls.flush != nullptr && calls.prepare_read != nullptr &&
           calls.cancel_read != nullptr && calls.get_error != nullptr;
}

bool begin_wayland_sleep(void* display, Wayland_sleep& sleep) {
    const Wayland_calls& calls = wayland();
    if (calls.prepare_read(display) != 0) {
        return false;
    }
    sleep.display = display;
    sleep.fd = calls.get_fd(display);
    // A compositor slow to read leaves part unsent: the sleep is then kept short, to send again.
    sleep.flushed = calls.flush(display) >= 0;
    return true;
}

void end_wayland_sleep(Wayland_sleep& sleep) {
    if (sleep.display != nullptr) {
        wayland().cancel_read(sleep.display);
    }
    sleep = Wayland_sleep{};
}

// GLFW only asks its window to close when it cannot write to the compositor, and reads nothing
// more: a game at the menu would end as if the player had closed it, and a fight's wait would
// wake at once, again and again, on the hung-up connection.
bool wayland_connection_broken(void* display) {
    const Wayland_calls& calls = wayland();
    return calls.get_error(display) != 0 || hung_up(calls.get_fd(display));
}

void end_for_lost_compositor() {
    // The end may write what the fight still holds for standard output, which may wait with the
    // window served, and find the compositor gone again.
    static bool ending = false;
    if (ending) {
        std::_Exit(1);
    }
    ending = true;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr,
                 "Wayland connection to %s broken (explicit kill or compositor shutdown).\n",
                 name != nullptr ? name : "wayland-0");
    std::exit(1);
}
