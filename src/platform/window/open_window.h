// raylib's messages and opening the window.
#pragma once
// raylib's messages and the opening of a window: standard output carries the fight, so raylib's
// warnings and errors go to standard error and its information lines nowhere.

// Routes raylib's messages as above; done by every call below that makes raylib speak.
void route_raylib_messages();

// Opens a window of this size and title, raylib's messages routed first. What raylib and the
// libraries under it say during the attempt is held back: when no window can be opened, standard
// error gets one line with the best reason instead, named by `program`, and the answer is false.
bool open_window(int width, int height, const char* title, const char* program);
