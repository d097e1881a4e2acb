// The game's own X connection (Xlib's side).
#pragma once
// The game's own connection to the X server: it sees the game window destroyed by another client
// (and the errors about it then forgiven, which Xlib would end the game for), and where raylib's
// GLFW is out of reach the window's exposures and presses. Xlib's side only: raylib's header
// stays out.

struct X11_watch;

// Null when no connection could be opened. In GLFW's place, it takes the exposures and presses.
X11_watch* open_x11_watch(const char* title, bool in_glfws_place);
void close_x11_watch(X11_watch* watch);
int x11_watch_fd(const X11_watch* watch);
// Whether its news has the window's presses: it found the window, in GLFW's place.
bool x11_watch_takes_presses(const X11_watch* watch);

// raylib's own connection: the other socket of this process that leads where the watch's does.
// -1 when none is to be seen.
int find_raylibs_display_fd(const X11_watch* watch);

// What the watch saw since it was last read.
struct X11_news {
    bool exposed = false;
    bool destroyed = false;         // for good
    bool resources_changed = false; // the server's resources (xrdb), where Xft.dpi is
    // A press of the primary button, the last one, where it went down in the window.
    bool pressed = false;
    int press_x = 0;
    int press_y = 0;
};
void read_x11_watch(X11_watch* watch, X11_news& news);
