// The game's own X connection (Xlib's side).
#pragma once
// The game's own connection to the X server: it sees the game window destroyed by another client
// (and the errors about it then forgiven, which Xlib would end the game for), and where raylib's
// GLFW is out of reach the window's exposures. Xlib's side only: raylib's header stays out.

struct X11_watch;

// Null when no connection could be opened.
X11_watch* open_x11_watch(const char* title, bool exposures);
void close_x11_watch(X11_watch* watch);
int x11_watch_fd(const X11_watch* watch);

// raylib's own connection: the other socket of this process that leads where the watch's does.
// -1 when none is to be seen.
int find_raylibs_display_fd(const X11_watch* watch);

// What the watch saw since it was last read.
struct X11_news {
    bool exposed = false;
    bool destroyed = false;         // for good
    bool resources_changed = false; // the server's resources (xrdb), where Xft.dpi is
};
void read_x11_watch(X11_watch* watch, X11_news& news);
