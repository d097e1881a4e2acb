// The terminal's window found, the game's window placed beside it, each activated in turn.
#include "platform/window/terminal_window.h"

#include <unistd.h>

#include "platform/window/placement.h"
#include "platform/window/wayland_display.h"
#include "platform/window/x11_display.h"
#include "platform/window/x11_terminal.h"
#include "raylib.h"

namespace {

// Needs `windows.game` set beforehand, as the search is given it. Both results are overwritten
// together, so that `opened_for_game` always speaks of the window now in `terminal`.
void look_for_terminal(Terminal_window& windows) {
    const X11_terminal found = x11_find_terminal_window(windows.active_at_start, windows.game);
    windows.terminal = found.window;
    windows.opened_for_game = found.opened_for_game;
}

} // namespace

Terminal_window note_window_at_start() {
    // A fight played through pipes or files has no terminal to bring forward.
    Terminal_window windows;
    // One of the two being a terminal is enough: with output piped but input typed, the search
    // still goes on. A named Wayland display rules it out, as all the window calls here are X11's.
    windows.looked_for =
        (isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0) && !wayland_display_named();
    if (windows.looked_for) {
        // To be asked before the game's window opens, since that window may become the active one
        // itself.
        windows.active_at_start = x11_active_window();
    }
    return windows;
}

unsigned long find_terminal_window(Terminal_window& windows, const char* title) {
    if (!windows.looked_for) {
        return 0;
    }
    windows.game = x11_find_own_window(title);
    // The terminal is searched for only once the game's own window is known, as the search and
    // each activation need both.
    if (windows.game != 0) {
        look_for_terminal(windows);
    }
    return windows.terminal;
}

void place_beside_terminal(const Terminal_window& windows, const char* title) {
    if (windows.game == 0 || windows.terminal == 0) {
        return;
    }
    X11_room room;
    Window_rect terminal;
    // The room also gives the frame's widths, which the sums below rely on.
    if (!x11_screen_room(title, room, windows.terminal) ||
        !x11_framed_rect(windows.terminal, terminal)) {
        return;
    }
    // The window's pixels, which a desktop's scale makes more than its layout's.
    const int width = GetRenderWidth() + room.frame.left + room.frame.right;
    // Placement works on whole frames: a height of 600 with 30 above and 5 below takes 635 of the
    // area.
    const int height = GetRenderHeight() + room.frame.top + room.frame.bottom;
    const Window_rect area{room.area.x, room.area.y, room.area.width, room.area.height};
    Window_rect place{0, 0, width, height};
    if (!place_beside(terminal, area, width, height, place)) {
        // Only a terminal opened for the game may be moved to make room. One the player had open
        // stays put, and the game's window is then left where it is.
        if (!windows.opened_for_game || !place_side_by_side(area, terminal, place)) {
            return;
        }
        x11_move_window(windows.terminal, terminal.x, terminal.y);
    }
    // GLFW places the window itself, not its frame.
    SetWindowPosition(place.x + room.frame.left, place.y + room.frame.top);
}

void bring_terminal_forward(Terminal_window& windows) {
    // A second look, for a terminal that the first did not find; one already found is kept.
    if (windows.looked_for && windows.game != 0 && windows.terminal == 0) {
        look_for_terminal(windows);
    }
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(windows.terminal, windows.game);
    }
}

void bring_game_back(const Terminal_window& windows) {
    // No new search here: the pair that bring_terminal_forward used is passed the other way round,
    // and nothing happens while either is unknown.
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(windows.game, windows.terminal);
    }
}
