#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

// A stream buffer that accepts every character and keeps none: the game still formats all it
// prints, but nothing piles up over a long run.
struct Discarding_buffer : std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

// Feeds a string to std::cin and throws std::cout away for as long as it lives: for the fuzz
// target and the benchmarks, which drive many turns and look at the fighters, not the text.
struct Console_feed {
    std::istringstream input;
    Discarding_buffer discarded;
    std::streambuf* old_in;
    std::streambuf* old_out;

    explicit Console_feed(const std::string& typed = "")
        : input(typed), old_in(std::cin.rdbuf(input.rdbuf())),
          old_out(std::cout.rdbuf(&discarded)) {
        std::cin.clear();
    }
    ~Console_feed() {
        std::cin.rdbuf(old_in);
        std::cout.rdbuf(old_out);
        std::cin.clear();
    }
    Console_feed(const Console_feed&) = delete;
    Console_feed& operator=(const Console_feed&) = delete;

    // Replaces what is left to read, as if the player typed this next.
    void type(const std::string& typed) {
        input.clear();
        input.str(typed);
        std::cin.clear();
    }
    bool input_left() const { return input.rdbuf()->in_avail() > 0; }
};
