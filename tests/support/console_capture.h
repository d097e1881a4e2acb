#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Feeds a string to std::cin and collects std::cout for as long as it lives, so a test can compare
// the whole transcript of what the game printed for a given input.
struct Console_capture {
    std::istringstream input;
    std::ostringstream output;
    std::streambuf* old_in;
    std::streambuf* old_out;

    explicit Console_capture(const std::string& typed = "")
        : input(typed), old_in(std::cin.rdbuf(input.rdbuf())),
          old_out(std::cout.rdbuf(output.rdbuf())) {
        std::cin.clear();
    }
    ~Console_capture() {
        std::cin.rdbuf(old_in);
        std::cout.rdbuf(old_out);
        std::cin.clear();
    }
    Console_capture(const Console_capture&) = delete;
    Console_capture& operator=(const Console_capture&) = delete;

    std::string text() const { return output.str(); }
};
