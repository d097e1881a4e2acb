// Events from raylib alone, where neither its GLFW nor the X server can be reached: presses as
// raylib sees them once a frame, and a look at the window every so often.
#include "platform/window/event_source.h"

namespace {

// With no connection to sleep on, the window is looked at this often.
constexpr int look_every_ms = 100;

bool wait(pollfd console) {
    return sleep_on({-1, -1}, look_every_ms, console);
}

} // namespace

bool raylib_press_pending() {
    return IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
}

// raylib's press is that of the last frame, where the pointer is now.
bool raylib_take_press(Vector2& where) {
    where = GetMousePosition();
    return IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
}

Event_source raylib_source() {
    Event_source source;
    source.read_events = nothing_to_do;
    source.wait = wait;
    source.press_pending = raylib_press_pending;
    source.take_press = raylib_take_press;
    source.take_close = nothing_to_take;
    source.take_exposure = nothing_to_take;
    source.window_gone = nothing_to_take;
    source.stop = nothing_to_do;
    return source;
}
