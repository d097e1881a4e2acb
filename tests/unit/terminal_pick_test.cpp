// The terminal's window, by the processes above the game: the nearest that owns a listed window,
// the one active at start preferred among its windows; else the window active at start.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/terminal_pick.h"

namespace {

// The game (pid 50, its window 500) started from a shell (40) in an xterm (30) opened by a
// launcher (20); another xterm (60) and a window that says no owner (700) are listed too.
const Terminal_walk walk{{40, 30, 20}, false};
constexpr long game = 500;

struct Pick_case {
    const char* name;
    std::vector<Client_window> clients;
    long active;
    Terminal_pick pick;
};

} // namespace

TEST(Terminal_pick, Nearest_owner_then_the_active_window) {
    const Client_window xterm{300, 30};
    const Client_window xterm_other_window{301, 30};
    const Client_window launcher{200, 20};
    const Client_window other_xterm{600, 60};
    const Client_window unowned{700, 0};
    const Client_window game_window{game, 50};
    const Pick_case cases[] = {
        {"the xterm above the shell", {other_xterm, xterm, game_window}, 600, {300, false}},
        {"the nearest owner, not the launcher above it", {launcher, xterm}, 200, {300, false}},
        {"its window that was active at start", {xterm, xterm_other_window}, 301, {301, false}},
        {"its first listed window otherwise", {xterm_other_window, xterm}, 600, {301, false}},
        {"the parent's own window: opened for the game", {{400, 40}, xterm}, 0, {400, true}},
        {"no ancestor's window: the one active at start",
         {other_xterm, unowned},
         700,
         {700, false}},
        {"not the game's own window", {other_xterm, game_window}, game, {0, false}},
        {"not a window no longer listed", {other_xterm}, 999, {0, false}},
        {"nothing listed", {}, 600, {0, false}},
    };
    for (const Pick_case& each : cases) {
        const Terminal_pick pick =
            pick_terminal_window(walk, true, each.clients, each.active, game);
        EXPECT_EQ(pick.window, each.pick.window) << each.name;
        EXPECT_EQ(pick.opened_for_game, each.pick.opened_for_game) << each.name;
    }
}

TEST(Terminal_pick, No_ancestors_leaves_the_active_window_but_in_a_multiplexer) {
    EXPECT_EQ(pick_terminal_window({}, false, {{300, 30}}, 300, game).window, 300);
    EXPECT_EQ(pick_terminal_window({{}, true}, false, {{300, 30}}, 300, game).window, 0);
}

// The parent's window is the terminal's, but one the player had (`exec combat_quorvel` from its
// shell): its command was a shell, not the game.
TEST(Terminal_pick, The_parents_window_is_opened_for_the_game_only_where_it_runs_the_game) {
    const Terminal_pick pick = pick_terminal_window(walk, false, {{400, 40}}, 0, game);
    EXPECT_EQ(pick.window, 400);
    EXPECT_FALSE(pick.opened_for_game);
}
