#pragma once

#include <iostream>
#include <streambuf>
#include <string>

#include "console_capture.h"

// A stream buffer that accepts every character and keeps none: the game still formats all it
// prints, but nothing piles up over a long run.
struct Discarding_buffer : std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

// Feeds a string to the console reader and throws std::cout away for as long as it lives: for
// the fuzz target and the benchmarks, which drive many turns and look at the fighters, not the
// text. Console_capture's destructor puts the console back as it was.
struct Console_feed : Console_capture {
    Discarding_buffer discarded;

    explicit Console_feed(const std::string& typed = "") : Console_capture(typed) {
        std::cout.rdbuf(&discarded);
    }

    static bool input_left() { return !unread_input().empty(); }
};
