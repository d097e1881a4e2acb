// The window on the desktop's accessibility bus, for screen readers.
#pragma once
// Where the desktop has an accessibility bus (AT-SPI), the game is an application there whose
// window is a frame holding what the window shows: the menu's buttons, or the fight's panels with
// their bars. Told in plain data; the bus's traffic is served inside the game's own sleep. Without
// a bus nothing of this does anything, and nothing is said.

#include <string>
#include <vector>

#include <poll.h>

#include "raylib.h"

// Where the window is on the screen, and its layout within it: the window's top-left corner and
// size, the layout's corner within the window, and the screen's units to one of the layout's.
struct Window_place {
    Vector2 window{};
    Vector2 size{};
    Vector2 offset{};
    float scale = 1.0f;
};

// A button as drawn, in the layout's units.
struct Shown_button {
    std::string caption;
    Rectangle area{};
};

// A bar: its value between 0 and its maximum.
struct Shown_bar {
    std::string name;
    Rectangle area{};
    float value = 0.0f;
    float maximum = 0.0f;
};

struct Shown_panel {
    std::string name;
    Rectangle area{};
    std::vector<Shown_bar> bars;
};

// Joins the bus, if there is one, as the application `title` with a frame of that name, the
// window; `place` says where the window and its layout are now, whenever a reader asks. The bus
// is asked first, its answer served by the game's sleep: joined once it answers, given up where
// it does not within a few seconds; the calls below work on the tree meanwhile. False where the
// tree cannot be made: then every call below does nothing.
bool join_accessibility_bus(const char* title, Window_place (*place)());
void leave_accessibility_bus();
bool on_accessibility_bus();

// The window shows the menu's buttons, the focus ring on `focused` (-1: none).
void show_buttons_on_bus(const std::vector<Shown_button>& buttons, int focused);
// The window shows these panels, and no buttons.
void show_panels_on_bus(const std::vector<Shown_panel>& panels);

// The window took the keyboard focus (active) or lost it: readers present the window and its
// focused control as it comes back.
void set_window_active_on_bus(bool active);

// A key pressed or released in the window, as the window system told it: its keysym, keycode
// and modifiers (X11's), the text it types, and when (ms).
struct Window_key {
    bool pressed = true;
    unsigned keysym = 0;
    unsigned keycode = 0;
    unsigned modifiers = 0;
    std::string text;
    unsigned time_ms = 0;
};
// Readers that listen to keys hear it first: true when one consumed it, and the game must not
// act on it.
bool key_taken_by_bus(const Window_key& key);

// A reader asked for a button shown now to be pressed (its default action): true once for each,
// with that button's index.
bool take_bus_press(int& button);
bool bus_press_pending();

// The bus's share of one sleep: the descriptors it waits on and how long it may sleep, asked just
// before the sleep; then what came in is served.
struct Bus_sleep {
    std::vector<pollfd> fds;
    int limit_ms = -1; // -1: no limit
    int priority = 0;
};
void begin_bus_sleep(Bus_sleep& sleep);
// `polled`: the same descriptors, with what poll found.
void end_bus_sleep(Bus_sleep& sleep, const pollfd* polled);
