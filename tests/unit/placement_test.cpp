// The game's window beside its terminal's: the first side with room, slid along to stay in the
// work area; and the pair centred when the terminal may move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/placement.h"

namespace {

// The game's window with its frame, as openbox frames a 1200 x 600 window.
constexpr int game_width = 1202;
constexpr int game_height = 621;
const Window_rect full_hd{0, 0, 1920, 1080};

std::string text(const Window_rect& rect) {
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

struct Beside_case {
    const char* name;
    Window_rect terminal;
    Window_rect area;
    // When false, `place` is left empty in the case and is not compared.
    bool fits;
    Window_rect place; // where the game goes when it fits
};

struct Pair_case {
    const char* name;
    Window_rect area;
    bool fits;
    Window_rect terminal;
    Window_rect game;
};

} // namespace

// A terminal at the top left has room for the game below it too (341 + 621 = 962 of 1080 rows),
// yet the right side is taken. Left of the terminal at 1434 gives x 1434 - 1202 = 232, and above
// the one at 780 gives y 780 - 621 = 159. Sliding keeps the game in the work area: a top at 900
// moves up to 1080 - 621 = 459, and one at 0 moves down to 30 under the panel.
TEST(Placement, Beside_the_terminal_on_the_first_side_with_room) {
    const std::vector<Beside_case> cases{
        {"right of a terminal at the top left, touching it",
         {0, 0, 486, 341},
         full_hd,
         true,
         {486, 0, game_width, game_height}},
        {"left of a terminal at the right edge",
         {1434, 0, 486, 341},
         full_hd,
         true,
         {232, 0, game_width, game_height}},
        {"below a terminal as wide as the screen",
         {0, 0, 1920, 300},
         full_hd,
         true,
         {0, 300, game_width, game_height}},
        {"above a terminal at the bottom",
         {0, 780, 1920, 300},
         full_hd,
         true,
         {0, 159, game_width, game_height}},
        {"slid up to stay on the screen",
         {0, 900, 486, 180},
         full_hd,
         true,
         {486, 459, game_width, game_height}},
        {"below a panel at the top",
         {0, 0, 486, 341},
         {0, 30, 1920, 1050},
         true,
         {486, 30, game_width, game_height}},
        {"nowhere beside a centred terminal", {717, 369, 486, 341}, full_hd, false, {}},
        {"nowhere on a small screen", {0, 0, 486, 341}, {0, 0, 1280, 720}, false, {}},
    };
    for (const Beside_case& c : cases) {
        Window_rect place;
        // Stops at a wrong answer, so the place is read only after a call that reported a fit.
        ASSERT_EQ(place_beside(c.terminal, c.area, game_width, game_height, place), c.fits)
            << c.name;
        if (c.fits) {
            EXPECT_EQ(text(place), text(c.place)) << c.name;
        }
    }
}

// Side by side the pair is 486 + 1202 = 1688 wide, so on 1920 it starts at 116 and the game at
// 602. The tops are level, centred by the taller window: (1080 - 621) / 2, rounded down to 229. On
// 1280 that is too wide, so they stack to 341 + 621 = 962 rows, starting at (1024 - 962) / 2 = 31,
// with left edges in line.
TEST(Placement, The_pair_centred_across_or_else_stacked) {
    const std::vector<Pair_case> cases{
        {"side by side on a wide screen",
         full_hd,
         true,
         {116, 229, 486, 341},
         {602, 229, game_width, game_height}},
        {"one above the other on a tall screen",
         {0, 0, 1280, 1024},
         true,
         {39, 31, 486, 341},
         {39, 372, game_width, game_height}},
        {"centred in a work area below a panel",
         {0, 30, 1920, 1050},
         true,
         {116, 244, 486, 341},
         {602, 244, game_width, game_height}},
        {"no room either way", {0, 0, 1280, 720}, false, {}, {}},
    };
    for (const Pair_case& c : cases) {
        // Both rectangles go in with their sizes and come back with new positions, so they are
        // made afresh for each case.
        Window_rect terminal{717, 369, 486, 341};
        Window_rect game{0, 0, game_width, game_height};
        ASSERT_EQ(place_side_by_side(c.area, terminal, game), c.fits) << c.name;
        if (c.fits) {
            EXPECT_EQ(text(terminal), text(c.terminal)) << c.name;
            EXPECT_EQ(text(game), text(c.game)) << c.name;
        }
    }
}
