// The game's window placed beside its terminal's.
#include "platform/window/placement.h"

#include <algorithm>
#include <array>

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap, so a place flush against
// the terminal passes.
bool overlap(const Window_rect& a, const Window_rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

int clamped(int at, int low, int length, int room) {
    // The lower bound is applied last and wins: a length greater than the room starts at `low`.
    // With low 0, room 1000 and length 300, a position of 900 becomes 700.
    return std::max(low, std::min(at, low + room - length));
}

} // namespace

bool rect_inside(const Window_rect& rect, const Window_rect& area) {
    return rect.x >= area.x && rect.y >= area.y && rect.x + rect.width <= area.x + area.width &&
           rect.y + rect.height <= area.y + area.height;
}

bool place_beside(const Window_rect& terminal, const Window_rect& area, int width, int height,
                  Window_rect& place) {
    const int y = clamped(terminal.y, area.y, height, area.height);
    const int x = clamped(terminal.x, area.x, width, area.width);
    const std::array<Window_rect, 4> places{{
        {terminal.x + terminal.width, y, width, height},
        {terminal.x - width, y, width, height},
        {x, terminal.y + terminal.height, width, height},
        {x, terminal.y - height, width, height},
    }};
    for (const Window_rect& candidate : places) {
        if (rect_inside(candidate, area) && !overlap(candidate, terminal)) {
            place = candidate;
            return true;
        }
    }
    // `place` is still as the caller gave it; place_beside_terminal hands that same rectangle,
    // with its size, to place_side_by_side next.
    return false;
}

bool place_side_by_side(const Window_rect& area, Window_rect& terminal, Window_rect& game) {
    const bool across = terminal.width + game.width <= area.width &&
                        std::max(terminal.height, game.height) <= area.height;
    const bool stacked = terminal.height + game.height <= area.height &&
                         std::max(terminal.width, game.width) <= area.width;
    if (!across && !stacked) {
        return false;
    }
    // The box around the pair, across winning where both ways fit. In an area of 1000 x 800 at
    // 0,0, a terminal of 400 x 300 and a game of 500 x 600 make a box of 900 x 600: the terminal
    // goes to 50,100 and the game to 450,100, their tops level.
    const int width = across ? terminal.width + game.width : std::max(terminal.width, game.width);
    const int height =
        across ? std::max(terminal.height, game.height) : terminal.height + game.height;
    terminal.x = area.x + (area.width - width) / 2;
    terminal.y = area.y + (area.height - height) / 2;
    // Reckoned from the terminal's new position, so it has to be set first.
    game.x = across ? terminal.x + terminal.width : terminal.x;
    game.y = across ? terminal.y : terminal.y + terminal.height;
    return true;
}
