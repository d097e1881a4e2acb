// The accessibility module's calls, in one table.
#pragma once
// The window's life on the accessibility bus lives in a module of the game's own, linked to ATK,
// its AT-SPI bridge and GLib, so that the game starts where they are missing. The module exports
// one C function that gives the table below; the game's loader forwards each call of
// accessibility.h to it. The module and the game come from one build: the table's layout needs no
// version of its own.

#include "platform/window/accessibility/accessibility.h"

// The module's file name, and the one function it exports.
#define QUORVEL_ACCESSIBILITY_MODULE "combat_quorvel_accessibility.so"
#define QUORVEL_ACCESSIBILITY_ENTRY "quorvel_accessibility_calls"

// CALL(name, result, parameters): every call of accessibility.h.
#define QUORVEL_ACCESSIBILITY_CALLS(CALL)                                                          \
    CALL(join_accessibility_bus, bool, (const char*, Window_place (*)()))                          \
    CALL(leave_accessibility_bus, void, ())                                                        \
    CALL(on_accessibility_bus, bool, ())                                                           \
    CALL(show_buttons_on_bus, void, (const std::vector<Shown_button>&, int))                       \
    CALL(show_panels_on_bus, void, (const std::vector<Shown_panel>&))                              \
    CALL(set_window_active_on_bus, void, (bool))                                                   \
    CALL(key_taken_by_bus, bool, (const Window_key&))                                              \
    CALL(take_bus_press, bool, (int&))                                                             \
    CALL(bus_press_pending, bool, ())                                                              \
    CALL(begin_bus_sleep, void, (Bus_sleep&))                                                      \
    CALL(end_bus_sleep, void, (Bus_sleep&, const pollfd*))

struct Accessibility_calls {
// A pointer declarator cannot take the parentheses the check asks for.
#define QUORVEL_ACCESSIBILITY_MEMBER(name, result, parameters)                                     \
    result(*name) parameters = nullptr; // NOLINT(bugprone-macro-parentheses)
    QUORVEL_ACCESSIBILITY_CALLS(QUORVEL_ACCESSIBILITY_MEMBER)
#undef QUORVEL_ACCESSIBILITY_MEMBER
};

// The module's export: its table, which lives as long as the module.
using Accessibility_entry = const Accessibility_calls* (*)();
