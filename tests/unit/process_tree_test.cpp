// A process's parent from its line of /proc/PID/stat, whose name in brackets may hold anything.
#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

#include "platform/process_tree.h"

namespace {

struct Stat_case {
    const char* line;
    pid_t parent; // 0: no parent can be read
};

} // namespace

TEST(Process_tree, Parent_follows_the_last_closing_bracket) {
    const Stat_case cases[] = {
        {"4242 (bash) S 4200 4242 4242 34816 4300 4194304", 4200},
        // A name with spaces and brackets of its own, as a program may set it.
        {"77 (tmux: server (1)) S 1 77 77 0 -1", 1},
        {"9 ((sd-pam)) S 8 8 8 0 -1", 8},
        {"5 (a) b) R 31337 5 5", 31337},
        // No state or parent after the name, a parent that is no number, nothing read at all.
        {"12 (cut short)", 0},
        {"12 (odd) S x", 0},
        {"12 no brackets S 3", 0},
        {"", 0},
        // The kernel's own threads have parent 0; no parent is negative.
        {"2 (kthreadd) S 0 0 0", 0},
        {"3 (bad) S -4 0 0", 0},
    };
    for (const Stat_case& each : cases) {
        EXPECT_EQ(parent_in_stat(each.line), each.parent) << each.line;
    }
}

TEST(Process_tree, Reads_the_parent_of_a_live_process_and_none_of_a_gone_one) {
    EXPECT_EQ(parent_process(getpid()), getppid());
    // Beyond any pid_max the kernel allows: no such process.
    EXPECT_EQ(parent_process(1 << 23), 0);
}
