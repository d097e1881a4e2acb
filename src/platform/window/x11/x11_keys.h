// A key of the window as X11 names it.
#pragma once
// Xlib's side only: raylib's header stays out.

#include <string>

// X11's modifier masks, as a key event's state holds them.
constexpr unsigned x11_shift_mask = 1U << 0U;
constexpr unsigned x11_lock_mask = 1U << 1U;
constexpr unsigned x11_control_mask = 1U << 2U;
constexpr unsigned x11_alt_mask = 1U << 3U;   // Mod1
constexpr unsigned x11_num_mask = 1U << 4U;   // Mod2
constexpr unsigned x11_super_mask = 1U << 6U; // Mod4

// The keysym that keycode types with those modifiers on Xlib's `display`, and its text as a
// toolkit tells it to readers: what it types where that is printable, else the keysym's name
// ("Tab", "KP_Enter").
struct X11_key_name {
    unsigned keysym = 0;
    std::string text;
};
X11_key_name x11_key_name(void* display, unsigned keycode, unsigned modifiers);
