// The game's side of the accessibility module: loaded on joining the bus, from the game's own
// folder only, and forwarded to. Where it or the libraries it links cannot be loaded, the game
// plays as without a bus, and says nothing: they serve screen readers, and playing needs none of
// them.
#include <climits>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "platform/window/accessibility/accessibility_calls.h"

namespace {

// Filled once the module is loaded; until then (or for good, when it cannot be) every call finds
// it empty.
Accessibility_calls module;

// The running executable's folder, never the current one: a module found through the current
// folder or the environment would run whatever code was put there.
std::string executables_folder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path));
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(path)) {
        return {};
    }
    const std::string executable(path, static_cast<size_t>(length));
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string{} : executable.substr(0, slash + 1);
}

// Beside the executable in the build folder; at the install's own place relative to it once
// installed.
void* open_module() {
    const std::string folder = executables_folder();
    if (folder.empty()) {
        return nullptr;
    }
    for (const std::string& path :
         {folder + QUORVEL_ACCESSIBILITY_MODULE,
          folder + QUORVEL_ACCESSIBILITY_MODULE_DIR "/" QUORVEL_ACCESSIBILITY_MODULE}) {
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
    }
    return nullptr;
}

// The module stays loaded once found: GLib's types cannot be unloaded.
bool load_module() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        void* handle = open_module();
        const auto entry =
            handle != nullptr
                ? reinterpret_cast<Accessibility_entry>(dlsym(handle, QUORVEL_ACCESSIBILITY_ENTRY))
                : nullptr;
        const Accessibility_calls* calls = entry != nullptr ? entry() : nullptr;
        if (calls != nullptr) {
            module = *calls;
        }
    }
    return module.join_accessibility_bus != nullptr;
}

} // namespace

bool join_accessibility_bus(const char* title, Window_place (*place)()) {
    return load_module() && module.join_accessibility_bus(title, place);
}

void leave_accessibility_bus() {
    if (module.leave_accessibility_bus != nullptr) {
        module.leave_accessibility_bus();
    }
}

bool on_accessibility_bus() {
    return module.on_accessibility_bus != nullptr && module.on_accessibility_bus();
}

void show_buttons_on_bus(const std::vector<Shown_button>& buttons, int focused) {
    if (module.show_buttons_on_bus != nullptr) {
        module.show_buttons_on_bus(buttons, focused);
    }
}

void show_panels_on_bus(const std::vector<Shown_panel>& panels) {
    if (module.show_panels_on_bus != nullptr) {
        module.show_panels_on_bus(panels);
    }
}

void set_window_active_on_bus(bool active) {
    if (module.set_window_active_on_bus != nullptr) {
        module.set_window_active_on_bus(active);
    }
}

bool key_taken_by_bus(const Window_key& key) {
    return module.key_taken_by_bus != nullptr && module.key_taken_by_bus(key);
}

bool take_bus_press(int& button) {
    return module.take_bus_press != nullptr && module.take_bus_press(button);
}

bool bus_press_pending() {
    return module.bus_press_pending != nullptr && module.bus_press_pending();
}

// Without the module the bus adds nothing to the sleep.
void begin_bus_sleep(Bus_sleep& sleep) {
    if (module.begin_bus_sleep != nullptr) {
        module.begin_bus_sleep(sleep);
        return;
    }
    sleep.fds.clear();
    sleep.limit_ms = -1;
}

void end_bus_sleep(Bus_sleep& sleep, const pollfd* polled) {
    if (module.end_bus_sleep != nullptr) {
        module.end_bus_sleep(sleep, polled);
    }
}
