// The game's own X connection (Xlib's side).
#pragma once
// The game's own connection to the X server, opened where raylib's GLFW is out of reach: it sees
// the game window's exposures and, through the X Input extension, every press of the left button.
// Xlib's side only: raylib's header stays out.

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
