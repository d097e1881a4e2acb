#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "platform/console/console_reader.h"

// Feeds a string to the console reader and collects std::cout for as long as it lives, so a test
// can compare the whole transcript of what the game printed for a given input.
struct Console_capture {
    Console_reader old_reader;
    std::ostringstream output;
    std::streambuf* old_out;

    explicit Console_capture(const std::string& typed = "")
        : old_reader(console_reader()), old_out(std::cout.rdbuf(output.rdbuf())) {
        type(typed);
    }
    ~Console_capture() {
        console_reader() = old_reader;
        std::cout.rdbuf(old_out);
    }
    Console_capture(const Console_capture&) = delete;
    Console_capture& operator=(const Console_capture&) = delete;

    // Replaces what is left to read, as if the player typed this next.
    static void type(const std::string& typed) { console_reader() = text_reader(typed); }

    // As if an earlier read had stopped at a word.
    static void after_a_word() { console_reader().word_read = true; }

    std::string text() const { return output.str(); }
};

// What is left of the typed input once a test has run, whatever state the reads left.
inline std::string unread_input() {
    const Console_reader& reader = console_reader();
    return reader.buffer.substr(reader.next);
}
