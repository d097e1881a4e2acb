// The terminal's window found, the game's window placed beside it, each activated in turn.
#include "platform/window/x11/terminal_window.h"

#include <unistd.h>

#include "platform/window/placement.h"
#include "platform/window/x11/x11_display.h"
#include "platform/window/x11/x11_terminal.h"
#include "raylib.h"

namespace {

// Sets `terminal` and `opened_for_game` together from one pick, so the flag belongs to the window
// found. `windows.x11` is dereferenced: callers check `looked_for` first.
void look_for_terminal(Terminal_window& windows) {
    const Terminal_pick found = x11_find_terminal_window(*windows.x11, windows.active_at_start);
    windows.terminal = static_cast<unsigned long>(found.window);
    windows.opened_for_game = found.opened_for_game;
}

} // namespace

bool fight_at_a_terminal() {
    // Either stream is enough: with output sent to a file, a terminal on the input still counts.
    return isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
}

Terminal_window note_window_at_start(X11_session* x11) {
    Terminal_window windows;
    // True exactly when `x11` is not null, so later steps test this flag before they dereference
    // the session.
    windows.looked_for = x11 != nullptr;
    windows.x11 = x11;
    if (windows.looked_for) {
        windows.active_at_start = x11_active_window(*x11);
    }
    return windows;
}

unsigned long find_terminal_window(Terminal_window& windows) {
    if (!windows.looked_for) {
        return 0;
    }
    windows.game = x11_game_window(*windows.x11);
    // With no game window, `terminal` stays 0, and the placing and both activations below then do
    // nothing.
    if (windows.game != 0) {
        look_for_terminal(windows);
    }
    return windows.terminal;
}

void place_beside_terminal(const Terminal_window& windows) {
    if (windows.game == 0 || windows.terminal == 0) {
        return;
    }
    X11_room room;
    Window_rect terminal;
    if (!x11_screen_room(*windows.x11, room, windows.terminal) ||
        !x11_framed_rect(*windows.x11, windows.terminal, terminal)) {
        return;
    }
    // The window's pixels, which a desktop's scale makes more than its layout's.
    const int width = GetRenderWidth() + room.frame.left + room.frame.right;
    // The frame counts towards the space needed: 600 pixels with a frame of 30 above and 5 below
    // ask for 635.
    const int height = GetRenderHeight() + room.frame.top + room.frame.bottom;
    const Window_rect area{room.area.x, room.area.y, room.area.width, room.area.height};
    Window_rect place{0, 0, width, height};
    if (!place_beside(terminal, area, width, height, place)) {
        // The order of the tests matters: a terminal not opened for the game returns here, before
        // the move below.
        if (!windows.opened_for_game || !place_side_by_side(area, terminal, place)) {
            return;
        }
        x11_move_window(*windows.x11, windows.terminal, terminal.x, terminal.y);
    }
    // GLFW places the window itself, not its frame.
    SetWindowPosition(place.x + room.frame.left, place.y + room.frame.top);
}

void bring_terminal_forward(Terminal_window& windows) {
    // Only a failed look is repeated; a terminal already found is kept.
    if (windows.looked_for && windows.game != 0 && windows.terminal == 0) {
        look_for_terminal(windows);
    }
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(*windows.x11, windows.terminal, windows.game);
    }
}

void bring_game_back(const Terminal_window& windows) {
    // Does not look again: without a terminal found earlier, nothing is activated.
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(*windows.x11, windows.game, windows.terminal);
    }
}
