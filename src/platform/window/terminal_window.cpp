// The terminal's window found, the game's window placed beside it, each activated in turn.
#include "platform/window/terminal_window.h"

#include <algorithm>
#include <array>
#include <unistd.h>

#include "platform/window/wayland_display.h"
#include "platform/window/x11_display.h"
#include "platform/window/x11_terminal.h"
#include "raylib.h"

namespace {

bool inside(const X11_rect& rect, const X11_rect& area) {
    return rect.x >= area.x && rect.y >= area.y && rect.x + rect.width <= area.x + area.width &&
           rect.y + rect.height <= area.y + area.height;
}

bool overlap(const X11_rect& a, const X11_rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Slid along the terminal's side to stay in the work area.
int clamped(int at, int low, int length, int room) {
    return std::max(low, std::min(at, low + room - length));
}

// Where the game's frame of this size goes beside the terminal's: to its right, its left, below
// or above it, in that order, the first that is in the work area whole. False when none is.
bool beside(const X11_rect& terminal, const X11_rect& area, int width, int height,
            X11_rect& place) {
    const int y = clamped(terminal.y, area.y, height, area.height);
    const int x = clamped(terminal.x, area.x, width, area.width);
    const std::array<X11_rect, 4> places{{
        {terminal.x + terminal.width, y, width, height},
        {terminal.x - width, y, width, height},
        {x, terminal.y + terminal.height, width, height},
        {x, terminal.y - height, width, height},
    }};
    for (const X11_rect& candidate : places) {
        if (inside(candidate, area) && !overlap(candidate, terminal)) {
            place = candidate;
            return true;
        }
    }
    return false;
}

// The two side by side, or else one above the other, the pair centred in the work area. False
// when the area has no room for them either way.
bool side_by_side(const X11_rect& area, X11_rect& terminal, X11_rect& game) {
    const bool across = terminal.width + game.width <= area.width &&
                        std::max(terminal.height, game.height) <= area.height;
    const bool stacked = terminal.height + game.height <= area.height &&
                         std::max(terminal.width, game.width) <= area.width;
    if (!across && !stacked) {
        return false;
    }
    const int width = across ? terminal.width + game.width : std::max(terminal.width, game.width);
    const int height =
        across ? std::max(terminal.height, game.height) : terminal.height + game.height;
    terminal.x = area.x + (area.width - width) / 2;
    terminal.y = area.y + (area.height - height) / 2;
    game.x = across ? terminal.x + terminal.width : terminal.x;
    game.y = across ? terminal.y : terminal.y + terminal.height;
    return true;
}

void look_for_terminal(Terminal_window& windows) {
    const X11_terminal found = x11_find_terminal_window(windows.active_at_start, windows.game);
    windows.terminal = found.window;
    windows.opened_for_game = found.opened_for_game;
}

} // namespace

Terminal_window note_window_at_start() {
    // A fight played through pipes or files has no terminal to bring forward.
    Terminal_window windows;
    windows.looked_for =
        (isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0) && !wayland_display_named();
    if (windows.looked_for) {
        windows.active_at_start = x11_active_window();
    }
    return windows;
}

void place_beside_terminal(Terminal_window& windows, const char* title) {
    if (!windows.looked_for) {
        return;
    }
    windows.game = x11_find_own_window(title);
    if (windows.game == 0) {
        return;
    }
    look_for_terminal(windows);
    if (windows.terminal == 0) {
        return;
    }
    X11_room room;
    X11_rect terminal;
    if (!x11_screen_room(title, room) || !x11_framed_rect(windows.terminal, terminal)) {
        return;
    }
    // The window's pixels, which a desktop's scale makes more than its layout's.
    const int width = GetRenderWidth() + room.frame.left + room.frame.right;
    const int height = GetRenderHeight() + room.frame.top + room.frame.bottom;
    const X11_rect area{room.area.x, room.area.y, room.area.width, room.area.height};
    X11_rect place{0, 0, width, height};
    if (!beside(terminal, area, width, height, place)) {
        if (!windows.opened_for_game || !side_by_side(area, terminal, place)) {
            return;
        }
        x11_move_window(windows.terminal, terminal.x, terminal.y);
    }
    // GLFW places the window itself, not its frame.
    SetWindowPosition(place.x + room.frame.left, place.y + room.frame.top);
}

void bring_terminal_forward(Terminal_window& windows) {
    if (windows.looked_for && windows.game != 0 && windows.terminal == 0) {
        look_for_terminal(windows);
    }
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(windows.terminal, windows.game);
    }
}

void bring_game_back(const Terminal_window& windows) {
    if (windows.terminal != 0 && windows.game != 0) {
        x11_activate_window(windows.game, windows.terminal);
    }
}
