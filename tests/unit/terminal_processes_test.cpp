// The processes whose windows may be the terminal's: through tmux's client and screen's, and
// whether a terminal was opened for the game alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/terminal_processes.h"

namespace {

using Args = std::vector<std::string>;

// A process tree: each process by its pid.
using Tree = std::map<long, Process_info>;

// Each tmux server's client, by the server's pid and the process below it that names the session.
using Clients = std::map<std::pair<long, long>, long>;

// Runs the walk on maps in place of live processes. A pid missing from the tree comes back as an
// empty Process_info, which stands for a process that is gone, and a server without a listed
// client gives 0. The lambdas hold references to the maps, so they are good only during this call.
Terminal_walk walk(const Tree& tree, long parent, const Clients& clients = {}) {
    return walk_to_terminal(
        parent,
        [&tree](long pid) {
            const auto found = tree.find(pid);
            return found == tree.end() ? Process_info{} : found->second;
        },
        [&clients](const Process_info& server, long below) {
            // The process below the server is part of the key because one server may hold several
            // sessions. It is 0 when the walk starts at the server itself.
            const auto found = clients.find({server.pid, below});
            return found == clients.end() ? 0 : found->second;
        });
}

// The player's xterm (100) with its shell (101), the one that shows the multiplexer's session.
Tree with_player_terminal(Tree tree) {
    // The terminal's parent, pid 1, is in none of the trees, and no expected walk contains it.
    tree[100] = {100, 1, "xterm", {"xterm"}};
    tree[101] = {101, 100, "bash", {"bash"}};
    return tree;
}

} // namespace

// At a multiplexer's server the walk leaves the parent chain and goes on from the client that
// shows the session. In the first tmux case it takes 201, meets server 200, looks up {200, 201},
// and continues with 102, 101 and 100. The server is never among the pids, since its own parent
// says nothing of the terminal. For screen no client is looked up: the server's parent, 102, is
// the client, unless the server was left to init.
TEST(Terminal_processes, The_walk_from_the_game_to_its_terminal) {
    struct Case {
        const char* name;
        long parent; // the game's
        Tree tree;
        Clients clients;
        std::vector<long> pids;
        // True once a server is met, even if no client is found and the walk ends there.
        bool multiplexed;
    };
    const std::vector<Case> cases{
        {"a shell in a terminal", 101, with_player_terminal({}), {}, {101, 100}, false},
        {"in tmux, from the client attached",
         201,
         with_player_terminal({{102, {102, 101, "tmux: client", {"tmux", "attach"}}},
                               {200, {200, 1, "tmux: server", {"tmux", "new"}}},
                               {201, {201, 200, "bash", {"-bash"}}}}),
         {{{200, 201}, 102}},
         {201, 102, 101, 100},
         true},
        {"in a tmux inside another's session, from the outer client",
         301,
         with_player_terminal({{102, {102, 101, "tmux: client", {"tmux", "attach"}}},
                               {200, {200, 1, "tmux: server", {"tmux", "new"}}},
                               {201, {201, 200, "bash", {"-bash"}}},
                               {202, {202, 201, "tmux: client", {"tmux", "-L", "in"}}},
                               {300, {300, 1, "tmux: server", {"tmux", "-L", "in"}}},
                               {301, {301, 300, "bash", {"bash"}}}}),
         {{{300, 301}, 202}, {{200, 201}, 102}},
         {301, 202, 201, 102, 101, 100},
         true},
        {"the game tmux's own child, the session named by the game's environment",
         200,
         with_player_terminal({{102, {102, 101, "tmux: client", {"tmux", "attach"}}},
                               {200, {200, 1, "tmux: server", {"tmux", "new"}}}}),
         {{{200, 0}, 102}},
         {102, 101, 100},
         true},
        {"in tmux, no client attached",
         201,
         {{200, {200, 1, "tmux: server", {"tmux"}}}, {201, {201, 200, "bash", {"bash"}}}},
         {},
         {201},
         true},
        {"in screen, its first client attached",
         201,
         with_player_terminal({{102, {102, 101, "screen", {"screen"}}},
                               {200, {200, 102, "screen", {"SCREEN"}}},
                               {201, {201, 200, "bash", {"bash"}}}}),
         {},
         {201, 102, 101, 100},
         true},
        {"in screen attached again elsewhere, its server left to init",
         201,
         {{200, {200, 1, "screen", {"SCREEN"}}}, {201, {201, 200, "bash", {"bash"}}}},
         {},
         {201},
         true},
        {"a parent gone", 201, {{201, {201, 999, "bash", {"bash"}}}}, {}, {201}, false},
    };
    for (const Case& c : cases) {
        const Terminal_walk found = walk(c.tree, c.parent, c.clients);
        EXPECT_EQ(found.pids, c.pids) << c.name;
        EXPECT_EQ(found.multiplexed, c.multiplexed) << c.name;
    }
}

TEST(Terminal_processes, A_loop_in_the_tree_ends_the_walk) {
    const Tree tree{{10, {10, 11, "a", {"a"}}}, {11, {11, 10, "b", {"b"}}}};
    // Each process is the other's parent, so only the limit of 64 pids ends the walk; without one
    // it would never return.
    EXPECT_EQ(walk(tree, 10).pids.size(), 64u);
}

// The game's arguments must be the command the terminal was given: after -e or --, as its only
// arguments, or joined by spaces into one word. Ending with the game's name is not enough, as the
// title after -T shows. Words are compared as text, so ./combat_quorvel does not match
// combat_quorvel.
TEST(Terminal_processes, Opened_for_the_game_alone_by_its_command_line) {
    struct Case {
        const char* name;
        Args terminal;
        Args game;
        bool opened;
    };
    const std::vector<Case> cases{
        {"the desktop entry's xterm", {"xterm", "-e", "combat_quorvel"}, {"combat_quorvel"}, true},
        {"uxterm's xterm",
         {"xterm", "-class", "UXTerm", "-title", "uxterm", "-u8", "-e", "combat_quorvel"},
         {"combat_quorvel"},
         true},
        {"a command after --",
         {"gnome-terminal", "--", "combat_quorvel"},
         {"combat_quorvel"},
         true},
        {"the command as the only arguments",
         {"kitty", "combat_quorvel"},
         {"combat_quorvel"},
         true},
        {"one word for the shell",
         {"xfce4-terminal", "-e", "combat_quorvel --x"},
         {"combat_quorvel", "--x"},
         true},
        {"the player's terminal, where the shell ran exec", {"xterm"}, {"combat_quorvel"}, false},
        {"the player's terminal with a shell command",
         {"xterm", "-e", "bash"},
         {"combat_quorvel"},
         false},
        {"the game's name as a title",
         {"xterm", "-T", "combat_quorvel"},
         {"combat_quorvel"},
         false},
        {"another path to the game",
         {"xterm", "-e", "./combat_quorvel"},
         {"combat_quorvel"},
         false},
        {"no command line (gone)", {}, {"combat_quorvel"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opened_for_game(c.terminal, c.game), c.opened) << c.name;
    }
}

// The value is split into socket, server pid and session number. The pane is the target when there
// is one; without it the target is the session number behind a $, so 7 gives $7.
TEST(Terminal_processes, The_tmux_session_from_the_environment) {
    Tmux_session session;
    ASSERT_TRUE(tmux_session_of("/tmp/tmux-0/default,3254,0", "%3", session));
    EXPECT_EQ(session.socket, "/tmp/tmux-0/default");
    EXPECT_EQ(session.server, 3254);
    EXPECT_EQ(session.target, "%3");
    ASSERT_TRUE(tmux_session_of("/tmp/a,b/default,3254,7", nullptr, session));
    // The socket ends at the first comma, even one inside a directory's name, while the session is
    // still read from the last field.
    EXPECT_EQ(session.socket, "/tmp/a");
    EXPECT_EQ(session.target, "$7");
    // Nothing at all, no commas, an empty session and an empty socket: a pane given beside them
    // does not make up for the missing part.
    for (const char* none : {"", "/tmp/tmux-0/default", "/tmp/x,12,", ",12,0"}) {
        EXPECT_FALSE(tmux_session_of(none, "%1", session)) << none;
    }
    EXPECT_FALSE(tmux_session_of(nullptr, "%1", session));
}

TEST(Terminal_processes, The_client_used_last) {
    // The lines come in no order of time. The largest first number, 1798998500, is on the middle
    // line, so its pid 4100 wins over both the first and the last.
    EXPECT_EQ(latest_client("1798998419 3262\n1798998500 4100\n1798998000 5000\n"), 4100);
    EXPECT_EQ(latest_client(""), 0);
    EXPECT_EQ(latest_client("garbage\n"), 0);
}

TEST(Terminal_processes, What_proc_says) {
    // The length is given because the text holds null characters, and a string built from the bare
    // literal would end at the first one, after TERM=xterm. It must be kept in step with the
    // literal: 11 + 16 + 13 = 40.
    const std::string environment("TERM=xterm\0TMUX=/tmp/t,1,0\0TMUX_PANE=%2\0", 40);
    std::string value;
    ASSERT_TRUE(environment_value(environment, "TMUX", value));
    EXPECT_EQ(value, "/tmp/t,1,0");
    // A name must match whole: TMUX_P is only the start of TMUX_PANE.
    EXPECT_FALSE(environment_value(environment, "TMUX_P", value));
    EXPECT_EQ(split_command_line(std::string("xterm\0-e\0combat_quorvel\0", 24)),
              (Args{"xterm", "-e", "combat_quorvel"}));
    // Screen's server and client share the process name, so the first argument, SCREEN in
    // capitals, tells the server.
    EXPECT_EQ(multiplexer_server({1, 0, "screen", {"SCREEN"}}), Multiplexer::screen);
    EXPECT_EQ(multiplexer_server({1, 0, "screen", {"screen", "-r"}}), Multiplexer::none);
    EXPECT_EQ(multiplexer_server({1, 0, "tmux: client", {"tmux"}}), Multiplexer::none);
}
