// The X session as Xlib's side of the glue sees it.
#pragma once
// For the glue's Xlib side only: raylib's header, whose names clash with Xlib's, stays out.

#include <X11/Xlib.h>

#include "platform/window/x11/x11_session.h"

// The atoms the game uses, interned together when the session opens.
struct X11_atoms {
    Atom wm_pid = None;
    Atom wm_state = None;
    Atom wm_state_fullscreen = None;
    Atom active_window = None;
    Atom supported = None;
    Atom client_list = None;
    Atom current_desktop = None;
    Atom workarea = None;
    Atom frame_extents = None;
    Atom moveresize_window = None;
};

struct X11_session {
    Display* display = nullptr;
    Window root = 0;
    X11_atoms atoms;
    Window game = 0;  // the game's window, once found; 0 until then, or where none was
    Window cover = 0; // the input-only window over it that takes the presses; 0 when none
    // Another client destroyed the game's window: every request about it fails from then on.
    bool window_destroyed = false;
};

// Once the game's window is known, the errors about it after another client destroyed it are
// the news of its end, and no reason for Xlib to end the game (nor those about the cover, or
// GLX's own window on it, which go with it).
void forgive_errors_about_game_window(X11_session& session);

// While one lives, every error on the session's connection is ignored: other clients' windows
// may go at any moment (the terminal closed, a window walked past). Requests made before it
// are answered first, and those made within it before it ends.
struct X11_errors_ignored {
    Display* display;
    XErrorHandler before; // the handler set when the scope began, set again at its end
    explicit X11_errors_ignored(X11_session& session);
    ~X11_errors_ignored();
    X11_errors_ignored(const X11_errors_ignored&) = delete;
    X11_errors_ignored& operator=(const X11_errors_ignored&) = delete;
};
