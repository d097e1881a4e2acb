// The event source of the kind with GLFW hidden inside raylib, on the test window: its wait.
#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "cover_press.h"
#include "platform/window/event_source.h"
#include "platform/window/x11/x11_session.h"

namespace {

constexpr const char* title = "Combat Quorvel tests";

// The menu looks for a press, then for a close, which reads the source's events: a press read
// there is news, and the wait after it does not sleep until the next event (here the console,
// ready a second later).
TEST(X11_source, Does_not_sleep_on_a_press_read_after_the_look_for_one) {
    std::string refusal;
    X11_session* session = open_x11_session(refusal);
    ASSERT_NE(session, nullptr) << refusal;
    Event_source source;
    ASSERT_TRUE(connect_x11_source(source, session, title, nullptr));
    // What the cover's coming made the server send raylib's connection and the source's.
    const auto looks = [&] {
        PollInputEvents();
        source.read_events();
    };
    looks();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    looks();
    Vector2 where{};
    EXPECT_FALSE(source.take_press(where));
    ASSERT_TRUE(press_on_cover(*session));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!source.press_pending() && std::chrono::steady_clock::now() < until) {
        looks(); // a frame's look, then the look for a close
    }
    ASSERT_TRUE(source.press_pending());
    int console[2] = {};
    ASSERT_EQ(pipe(console), 0);
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(write(console[1], "5", 1), 1);
    });
    EXPECT_FALSE(source.wait({console[0], POLLIN, 0})) << "it slept until the console was ready";
    later.join();
    EXPECT_TRUE(source.take_press(where));
    source.stop();
    close_x11_session(session);
    close(console[0]);
    close(console[1]);
}

} // namespace
