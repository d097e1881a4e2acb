// The console reader on its own: typed text in, numbers out, by the rules of each kind of read.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "console_capture.h"
#include "platform/console/console_reader.h"

// Each kind of read, from a fresh console or from one that a word (or the end) left failed.
TEST(Console_reader, Follows_the_rules_of_each_kind_of_read) {
    const struct {
        Console_read kind;
        const char* typed;
        bool already_failed;
        bool read;
        int value;        // starts as 77
        const char* left; // what the read leaves unread
    } cases[] = {
        {CODE_READ, " 12\n", false, true, 12, "\n"},
        {CODE_READ, "-3", false, true, -3, ""},
        {CODE_READ, "+007x", false, true, 7, "x"},
        {CODE_READ, "fire", false, false, 0, "fire"},
        {CODE_READ, "-fire", false, false, 0, "fire"}, // the sign is taken, as std::cin takes it
        {CODE_READ, "", false, false, 77, ""},
        {CODE_READ, "   \n", false, false, 77, ""},
        {CODE_READ, "5", true, false, 77, "5"},
        {CODE_READ, "99999999999", false, false, 2147483647, ""},
        {CODE_READ, "-2147483648 ", false, true, -2147483647 - 1, " "},
        {CODE_READ, "-2147483649", false, false, -2147483647 - 1, ""},
        {CODE_READ, "99999999999999999999999 1", false, false, 2147483647, " 1"},
        {TARGET_READ, "fire", false, false, 0, "fire"},
        {TARGET_READ, "", false, false, 0, ""},
        {TARGET_READ, "-99999999999", false, false, 0, ""},
        {TARGET_READ, "2", true, false, 0, "2"},
        {ACTION_READ, "3 1", false, true, 3, " 1"},
        {ACTION_READ, "\t\v\f\r\n 2", false, true, 2, ""},
        {ACTION_READ, "fire", false, false, 0, "fire"},
        {ACTION_READ, "", false, false, 0, ""},
        // A word stopped the last read: the rest of its line goes, the next line is read.
        {ACTION_READ, "fire 1\n2 0\n", true, true, 2, " 0\n"},
        // Input with no line break is dropped as far as it has come, never waited for.
        {ACTION_READ, "fire 1", true, false, 0, ""},
    };
    for (const auto& c : cases) {
        Console_capture capture(c.typed);
        if (c.already_failed) {
            Console_capture::after_a_word();
        }
        int value = 77;
        EXPECT_EQ(read_console_int(c.kind, value), c.read) << '"' << c.typed << '"';
        EXPECT_EQ(value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(unread_input(), c.left) << '"' << c.typed << '"';
        EXPECT_EQ(capture.text(), "");
    }
}

// Read from a real descriptor: a word, its line dropped, the end; an ended pipe, re-armed as a
// terminal would be for the next fight, ends again at once, and a word left by the last fight
// is still dropped by the next.
TEST(Console_reader, Reads_a_pipe_to_its_end_and_an_ended_pipe_ends_again) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string typed = "4 fire 9\n1 x";
    ASSERT_EQ(write(fds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    close(fds[1]);
    Console_capture capture;
    Console_reader pipe_reader;
    pipe_reader.fd = fds[0];
    Console_capture::read_from(pipe_reader);

    int value = 77;
    EXPECT_TRUE(read_console_int(ACTION_READ, value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(read_console_int(CODE_READ, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(read_console_int(ACTION_READ, value)); // " 9\n" dropped
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(read_console_int(TARGET_READ, value)); // stops at "x"
    EXPECT_FALSE(read_console_int(ACTION_READ, value)); // "x" dropped, then the end
    EXPECT_TRUE(typed_text().ended);
    read_again_for_a_new_fight();
    EXPECT_FALSE(read_console_int(ACTION_READ, value));
    EXPECT_EQ(value, 0);
    close(fds[0]);
}
