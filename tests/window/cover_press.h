#pragma once
// Xlib's side of the X11 source's test, apart from raylib's header, whose Font clashes with
// Xlib's.

// A press of the primary button sent to the one window laid over the window of this process
// titled `title` (the X11 source's cover), as the server would deliver a press there.
bool press_on_cover(const char* title);
