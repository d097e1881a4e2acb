#pragma once

// The desktop glue's own use of Xlib, kept apart from raylib's header, whose Font and Window
// clash with Xlib's names.

#include <string>

// Standard error caught in memory (no file is written) while Xlib or GLFW may write to it.
struct Stderr_capture {
    int saved = -1;
    int memory = -1;
};
Stderr_capture begin_stderr_capture();
// Puts standard error back and returns what was written to it meanwhile.
std::string end_stderr_capture(const Stderr_capture& capture);
std::string first_line(const std::string& text);

// Whether the X server named by DISPLAY takes a connection, and if not why: Xlib prints a
// server's refusal itself, so here it is caught and becomes the reason. Without DISPLAY: true,
// and GLFW says what is missing.
bool x11_display_reachable(std::string& reason);

// The descriptor of an Xlib connection given as a Display*.
int x11_connection_fd(void* display);

// How many events an Xlib connection holds already read, flushing it first: what a wait on its
// descriptor would not see.
int x11_events_held(void* display);

// The game's own connection to the X server, opened where raylib's GLFW is out of reach: it sees
// the game window's exposures and, through the X Input extension, every press of the left button.
struct X11_watch;

// Null when no connection could be opened.
X11_watch* open_x11_watch(const char* title);
void close_x11_watch(X11_watch* watch);
int x11_watch_fd(const X11_watch* watch);
// False when the server has no X Input extension, or the game's window was not found.
bool x11_watch_sees_presses(const X11_watch* watch);

// raylib's own connection: the other socket of this process that leads where the watch's does.
// -1 when none is to be seen.
int find_raylibs_display_fd(const X11_watch* watch);

// What the watch saw since it was last read. A press counts where the pointer is on the game's
// window, no other window covering it.
struct X11_news {
    bool exposed = false;
    bool pressed = false;
    float x = 0.0f;
    float y = 0.0f;
};
void read_x11_watch(X11_watch* watch, X11_news& news);
