// The game's own X connection, opened once for the whole run.
#pragma once
// Everything the game asks of the X server itself (beside raylib's own connection) goes through
// one session: one connection, its atoms interned once, the game's window found once, one error
// trap. Opaque here, so that raylib's header, whose Font and Window clash with Xlib's, may be
// included beside this one.

#include <string>

struct X11_session;

// Where DISPLAY names an X server that takes the game: a session. Null otherwise, with the
// server's refusal in `refusal` (Xlib prints it itself: it is caught here), or nothing there
// without DISPLAY, where GLFW says what is missing.
X11_session* open_x11_session(std::string& refusal);
void close_x11_session(X11_session* session);

// Finds the game's window by this process and its title, once the window is open: from then on
// each helper asks the session for it.
void find_game_window(X11_session& session, const char* title);
