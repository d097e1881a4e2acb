// The Wayland display as the game sees it: whether it looks for one (where WAYLAND_DISPLAY names
// one that libwayland would find, as its socket's absolute path or a name in an absolute runtime
// folder; any other, as an X11 session reached by su or ssh may keep, leaves the game on X11), and
// the compositor's end on its connection, on a real libwayland display over a socket whose other
// end plays the compositor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/window/wayland/wayland_display.h"

namespace {

// Sets a variable of the environment for as long as it lives (nullopt: unset), then puts back
// what was there.
class Scoped_variable {
  public:
    Scoped_variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* was = std::getenv(name)) {
            was_ = was;
        }
        set(value);
    }
    ~Scoped_variable() { set(was_); }
    Scoped_variable(const Scoped_variable&) = delete;
    Scoped_variable& operator=(const Scoped_variable&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> was_;
};

} // namespace

TEST(Wayland_display, Named_only_where_libwayland_would_find_it) {
    const std::optional<std::string> none;
    const struct {
        std::optional<std::string> display;
        std::optional<std::string> runtime;
        bool named;
    } cases[] = {
        {"wayland-0", "/run/user/1000", true},
        {"/run/user/1000/wayland-0", none, true}, // its socket's path needs no runtime folder
        {"/tmp/wayland-1", "relative", true},
        {"wayland-0", none, false}, // no runtime folder to find the name in
        {"wayland-0", "", false},
        {"wayland-0", "run/user/1000", false}, // a relative runtime folder
        {none, "/run/user/1000", false},
        {"", "/run/user/1000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.value_or("(unset)") + " in " + c.runtime.value_or("(unset)"));
        const Scoped_variable display("WAYLAND_DISPLAY", c.display);
        const Scoped_variable runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(wayland_display_named(), c.named);
    }
}

namespace {

using Connect_to_fd = void* (*)(int);
using Disconnect = void (*)(void*);

} // namespace

// A compositor that closed its end before libwayland read anything: the connection holds no
// error of libwayland's yet (GLFW, failing to write, reads nothing more), and only the hung-up
// socket tells of the end.
TEST(Wayland_display, Sees_the_compositor_gone_from_the_hung_up_socket) {
    // Loaded before the game's side looks it up, as GLFW loads it, and kept: the game's side
    // keeps what it looked up.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW);
    if (library == nullptr) {
        GTEST_SKIP() << "libwayland-client is not installed";
    }
    const auto connect =
        reinterpret_cast<Connect_to_fd>(dlsym(library, "wl_display_connect_to_fd"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    ASSERT_TRUE(connect != nullptr && disconnect != nullptr);
    ASSERT_TRUE(wayland_reachable());
    int ends[2] = {};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    void* display = connect(ends[0]);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(wayland_connection_broken(display)) << "the compositor is there";
    close(ends[1]);
    EXPECT_TRUE(wayland_connection_broken(display)) << "the compositor has gone";
    disconnect(display);
}
