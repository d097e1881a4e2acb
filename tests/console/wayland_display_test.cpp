// The compositor's end as the game sees it on its Wayland connection, on a real libwayland
// display over a socket whose other end plays the compositor.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/window/wayland_display.h"

namespace {

using Connect_to_fd = void* (*)(int);
using Disconnect = void (*)(void*);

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

} // namespace
