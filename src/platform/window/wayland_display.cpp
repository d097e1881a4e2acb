// libwayland-client's calls for a sleep on the display, looked up where GLFW loaded them.
#include "platform/window/wayland_display.h"

#include <dlfcn.h>

namespace {

struct Wayland_calls {
    int (*get_fd)(void*) = nullptr;
    int (*flush)(void*) = nullptr;
    int (*prepare_read)(void*) = nullptr;
    void (*cancel_read)(void*) = nullptr;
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
    // GLFW keeps the library loaded until the game ends.
    dlclose(library);
    return calls;
}

const Wayland_calls& wayland() {
    static const Wayland_calls calls = find_wayland_calls();
    return calls;
}

} // namespace

bool wayland_reachable() {
    const Wayland_calls& calls = wayland();
    return calls.get_fd != nullptr && calls.flush != nullptr && calls.prepare_read != nullptr &&
           calls.cancel_read != nullptr;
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
