#pragma once
// Xlib's side of the X11 source's test, apart from raylib's header, whose Font clashes with
// Xlib's.

#include "platform/window/x11/x11_session.h"

// A press of the primary button sent to the one window laid over the session's game window (the
// X11 source's cover), as the server would deliver a press there.
bool press_on_cover(X11_session& session);
