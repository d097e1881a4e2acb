// The window's keys named as X11 names them and told to the accessibility bus.
#include "platform/window/reader_keys.h"

#include <ctime>

#include "platform/window/accessibility/accessibility.h"
#include "platform/window/x11/x11_keys.h"

bool x11_key_taken_by_reader(void* display, bool pressed, unsigned keycode, unsigned modifiers,
                             unsigned time_ms) {
    // Without a display the key cannot be named, and without the bus there is nobody to tell: the
    // key stays the game's.
    if (display == nullptr || !on_accessibility_bus()) {
        return false;
    }
    const X11_key_name name = x11_key_name(display, keycode, modifiers);
    return key_taken_by_bus({pressed, name.keysym, keycode, modifiers, name.text, time_ms});
}

unsigned x11_modifiers_of_glfw(int mods) {
    // GLFW_MOD_SHIFT, _CONTROL, _ALT, _SUPER, _CAPS_LOCK, _NUM_LOCK in turn.
    constexpr unsigned masks[] = {x11_shift_mask, x11_control_mask, x11_alt_mask,
                                  x11_super_mask, x11_lock_mask,    x11_num_mask};
    unsigned modifiers = 0;
    // A mask's index is the number of its GLFW bit, so the order of the array matters: mods 5
    // (bits 0 and 2) gives shift and alt.
    for (unsigned bit = 0; bit < sizeof(masks) / sizeof(masks[0]); ++bit) {
        if ((static_cast<unsigned>(mods) & (1U << bit)) != 0) {
            modifiers |= masks[bit];
        }
    }
    return modifiers;
}

unsigned key_time_now() {
    // The monotonic clock does not jump when the date is set. 12 s and 345000000 ns give 12345;
    // the cast to a 32-bit unsigned wraps after about 49.7 days.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr long per_second = 1000;
    constexpr long nanoseconds_per = 1000000;
    return static_cast<unsigned>(now.tv_sec * per_second + now.tv_nsec / nanoseconds_per);
}
