#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "platform/console/console_reader.h"
#include "utilities.h"

// What a test types: a reader of its own, over a text or a descriptor.
inline Console_reader& typed_text() {
    static Console_reader text;
    return text;
}

// The fight's input read from what the test typed.
inline Typed_input typed_text_input() {
    return {[](bool wait) { return peek_console_byte(typed_text(), wait); },
            [] { take_console_byte(typed_text()); },
            [] { return rearm_console_reader(typed_text()); }};
}

// Feeds a string to the fight's reads and collects std::cout for as long as it lives, so a test
// can compare the whole transcript of what the game printed for a given input.
struct Console_capture {
    Number_reader old_reader;
    std::ostringstream output;
    std::streambuf* old_out;

    explicit Console_capture(const std::string& typed = "")
        : old_reader(number_reader()), old_out(std::cout.rdbuf(output.rdbuf())) {
        type(typed);
    }
    ~Console_capture() {
        number_reader() = old_reader;
        std::cout.rdbuf(old_out);
    }
    Console_capture(const Console_capture&) = delete;
    Console_capture& operator=(const Console_capture&) = delete;

    // Replaces what is left to read, as if the player typed this next.
    static void type(const std::string& typed) { read_from(text_reader(typed)); }

    // The reads come from this reader, as from a fresh console.
    static void read_from(const Console_reader& reader) {
        typed_text() = reader;
        read_typed_from(typed_text_input());
    }

    // As if an earlier read had stopped at a word.
    static void after_a_word() { number_reader().word_read = true; }

    std::string text() const { return output.str(); }
};

// What is left of the typed input once a test has run, whatever state the reads left.
inline std::string unread_input() {
    const Console_reader& reader = typed_text();
    return reader.buffer.substr(reader.next);
}
