// Events from the game's own X connection: the window's destruction and the server's resources
// on every X11 kind, and where raylib keeps its GLFW hidden inside it, presses and exposures too.
// The wait sleeps on raylib's connection, reached through GLFW or raylib's GL context.
#include "platform/window/event_source.h"

#include "platform/window/x11/x11_display.h"
#include "platform/window/x11/x11_session.h"
#include "platform/window/x11/x11_watch.h"

namespace {

// Where raylib's connection is only a descriptor, an event that came in while raylib last wrote
// to the server may wait in its queue, out of the game's reach, where no wait on the descriptor
// sees it: the window is looked at this often.
constexpr int look_every_ms = 100;

struct X11_source {
    X11_session* session = nullptr; // null where GLFW is on X11 but the session could not open
    void* display = nullptr;        // raylib's Xlib connection, null when out of reach
    std::array<int, 2> fds{-1, -1}; // raylib's connection and the session's
    Window_news news;
    // The window's pixels as raylib last saw them.
    int width = 0;
    int height = 0;
};

X11_source x11;

void read_events() {
    X11_news seen;
    if (x11.session != nullptr) {
        read_x11_watch(*x11.session, seen);
    }
    x11.news.exposed = x11.news.exposed || seen.exposed;
    x11.news.gone = seen.destroyed;
    x11.news.resources_changed = x11.news.resources_changed || seen.resources_changed;
    // A window of a new size needs its frame drawn again at that size, once raylib has seen the
    // size (the watch may hear of it first): an X server need not expose a window it resizes.
    if (GetRenderWidth() != x11.width || GetRenderHeight() != x11.height) {
        x11.width = GetRenderWidth();
        x11.height = GetRenderHeight();
        x11.news.exposed = true;
    }
    if (seen.pressed) {
        x11.news.pressed = true;
        x11.news.press_position = {static_cast<float>(seen.press_x),
                                   static_cast<float>(seen.press_y)};
    }
}

// sleep_on with no limit on raylib's Xlib connection (fds[0]) whose events were all taken just
// before: one that Xlib read meanwhile, as it does whenever it writes, ends the wait at once, as
// GLFW's own wait does, since no wait on the descriptor would see it.
bool sleep_on_x11(void* display, const std::array<int, 2>& fds, pollfd console) {
    if (x11_events_held(display) > 0) {
        return false;
    }
    return sleep_on(fds, -1, console);
}

bool take_resources_change() {
    return take_flag(x11.news.resources_changed);
}

// Every event has been taken from raylib's queue just before. A press the watch noted since the
// last look for one (a look for a close reads the watch too) is news already: no sleep; so are
// events the session's connection read while it asked the server something.
bool wait(pollfd console) {
    if (x11.news.pressed || (x11.session != nullptr && x11_session_events_held(*x11.session))) {
        return false;
    }
    if (x11.display == nullptr) {
        return sleep_on(x11.fds, look_every_ms, console);
    }
    return sleep_on_x11(x11.display, x11.fds, console);
}

bool press_pending() {
    return x11.news.pressed;
}

bool take_press(Vector2& where) {
    return take_noted_press(x11.news, where);
}

bool take_exposure() {
    return take_flag(x11.news.exposed);
}

bool window_gone() {
    return x11.news.gone;
}

void stop() {
    x11 = X11_source{};
}

} // namespace

bool connect_x11_source(Event_source& source, X11_session* session, const char* title,
                        void* glfws_display) {
    const bool in_glfws_place = glfws_display == nullptr;
    if (session == nullptr && in_glfws_place) {
        return false;
    }
    x11.session = session;
    if (session != nullptr) {
        find_game_window(*session, title);
        watch_game_window(*session, in_glfws_place);
    }
    source.read_events = read_events;
    source.wait = wait;
    source.window_gone = window_gone;
    source.take_resources_change = take_resources_change;
    source.stop = stop;
    source.on_x11 = true;
    const int watch_fd = session != nullptr ? x11_session_fd(*session) : -1;
    if (!in_glfws_place) {
        x11.display = glfws_display;
        x11.fds = {x11_connection_fd(glfws_display), watch_fd};
        return true;
    }
    // raylib made its window's context current, on its own connection.
    x11.display = x11_current_gl_display();
    const int raylibs_fd =
        x11.display != nullptr ? x11_connection_fd(x11.display) : find_raylibs_display_fd(*session);
    x11.fds = {raylibs_fd, watch_fd};
    x11.width = GetRenderWidth();
    x11.height = GetRenderHeight();
    // raylib sees a press only if it is still down at its next frame: the watch's own presses
    // count a tap too, whose press and release come together. Where the watch found no window
    // to cover, raylib's are all there is.
    const bool own_presses = x11_watch_takes_presses(*session);
    source.press_pending = own_presses ? press_pending : raylib_press_pending;
    source.take_press = own_presses ? take_press : raylib_take_press;
    // raylib's GLFW keeps the window manager's close request to itself: raylib's look sees it.
    source.take_close = nothing_to_take;
    source.take_exposure = take_exposure;
    return true;
}
