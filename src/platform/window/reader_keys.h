// The window's keys told to screen readers first, as a toolkit tells them.
#pragma once
// A reader's commands (Insert+H, KP_Enter) are keys pressed in the window: the reader hears each
// key before the game, and a key it takes is not the game's.

// A key pressed (or released) in the window on Xlib's `display`, with X11's modifier state: true
// when a reader took it. `time_ms` is the window system's time of the key, where it has one.
bool x11_key_taken_by_reader(void* display, bool pressed, unsigned keycode, unsigned modifiers,
                             unsigned time_ms);

// GLFW's modifier bits as X11's state holds them.
unsigned x11_modifiers_of_glfw(int mods);

// A time for keys where the window system gives none: a reader only compares two.
unsigned key_time_now();
