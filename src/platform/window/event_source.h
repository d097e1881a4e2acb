// The window's event sources behind one interface.
#pragma once
// Where the game learns what happens to its window, picked once at start-up (window_system) by
// what raylib lets the game reach: raylib's GLFW itself, the game's own X connection, or raylib
// alone. Each source answers the same few questions; its state is its own.

#include <array>
#include <poll.h>

#include "raylib.h"

struct X11_session;

struct Event_source {
    // After each raylib look at the events: whatever the source reads on its own.
    void (*read_events)() = nullptr;
    // Sleeps until the window has something new, or the console descriptor (fd -1: none) is
    // ready for its events; true when the console is what woke it.
    bool (*wait)(pollfd console) = nullptr;
    // A left press came in since the last one was taken.
    bool (*press_pending)() = nullptr;
    // Takes that press, with where the button went down in the window's pixels.
    bool (*take_press)(Vector2& where) = nullptr;
    // Takes a close request (the window manager's close, Escape in the window) the source saw.
    bool (*take_close)() = nullptr;
    // Takes an exposure: the window needs its frame drawn again.
    bool (*take_exposure)() = nullptr;
    // Another client destroyed the window: from then on nothing can be drawn.
    bool (*window_gone)() = nullptr;
    // Takes a change of the X server's resources (xrdb), where a desktop sets its scale.
    bool (*take_resources_change)() = nullptr;
    void (*stop)() = nullptr;
    // The window is an X11 window (on Wayland, X11's placement and icons are no concern).
    bool on_x11 = true;
};

// Whether raylib may scale the window itself for the desktop's scale (its HighDPI mode): a
// raylib that hides its GLFW inside it draws such a window out of place. Asked before the window
// opens.
bool raylib_may_scale_window();

// The connection GLFW has to its window system, as its hooks find it.
struct Glfw_connection {
    bool on_wayland = false;
    void* x11_display = nullptr;     // Xlib's Display, null when GLFW has none
    void* wayland_display = nullptr; // on Wayland, the wl_display
};

// The sources; each connect_ gives false when the window cannot be reached its way. GLFW's
// hooks see the window's presses, close requests and exposures; the wait on its connection, and
// the window's end, are the system's: X11's (the game's own connection beside GLFW's) or
// Wayland's.
bool connect_glfw_source(Event_source& source, Glfw_connection& connection);
// On the game's X session (null: none), beside GLFW's display; with no GLFW display, in GLFW's
// place: the presses and exposures too.
bool connect_x11_source(Event_source& source, X11_session* session, const char* title,
                        void* glfws_display);
void connect_wayland_display(Event_source& source, void* wayland_display);
// raylib alone: what a source sees before the window opens, and where nothing else is reached.
Event_source raylib_source();

// What the sources share.

// Noted between two looks, taken once.
struct Window_news {
    bool pressed = false;
    Vector2 press_position{};
    bool closed = false;
    bool exposed = false;
    bool gone = false; // for good
    bool resources_changed = false;
};

bool take_noted_press(Window_news& news, Vector2& where);
bool take_flag(bool& flag);

// The sleep of every source: until one of `fds` (those >= 0) is readable, or the console is
// ready, or `limit_ms` has passed (-1: no limit). True when the console is ready.
bool sleep_on(const std::array<int, 2>& fds, int limit_ms, pollfd console);

// Presses as raylib sees them, once a frame: a press released within the same frame is lost.
bool raylib_press_pending();
bool raylib_take_press(Vector2& where);

// A source's answer for what it never sees.
bool nothing_to_take();
void nothing_to_do();
