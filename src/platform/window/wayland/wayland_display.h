// The Wayland display's side of a wait.
#pragma once
// A sleep on the Wayland display's descriptor, as GLFW's own wait makes it: what the game has to
// say is sent first, then the display is prepared for reading and polled; what comes in is left
// for GLFW to read at its next look at the events. libwayland-client is reached in the process,
// where GLFW has loaded it.

// One sleep in progress on the display.
struct Wayland_sleep {
    void* display = nullptr;
    int fd = -1;
    // The whole of what the game had to say is sent: the sleep may last.
    bool flushed = false;
};

// Whether libwayland would find the display that WAYLAND_DISPLAY names: an absolute path, or a
// name in XDG_RUNTIME_DIR, itself an absolute path (libwayland prints an error of its own where
// it is not).
bool wayland_display_named();

// Whether libwayland-client is loaded and has every call the sleep needs.
bool wayland_reachable();

// Prepares a sleep on that display (a wl_display*). False when events are queued already: the
// game must look at them before it sleeps.
bool begin_wayland_sleep(void* display, Wayland_sleep& sleep);

// Ends the sleep, leaving what came in to GLFW.
void end_wayland_sleep(Wayland_sleep& sleep);

// Whether the compositor has gone (killed, or ended): libwayland has seen the connection fail,
// or the compositor's end of it is closed while nothing has read it yet.
bool wayland_connection_broken(void* display);

// The compositor gone, the game ends as it does when the X server goes away (Xlib's own end):
// one line on standard error, status 1, at once.
[[noreturn]] void end_for_lost_compositor();
