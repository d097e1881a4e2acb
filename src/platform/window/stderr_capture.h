// Standard error caught in memory.
#pragma once
// Standard error caught in memory (no file is written) while a library may write to it: what it
// says then becomes, at most, the reason in one line of the game's own.

#include <string>

struct Stderr_capture {
    int saved = -1;
    int memory = -1;
};

Stderr_capture begin_stderr_capture();

// Puts standard error back and returns what was written to it meanwhile.
std::string end_stderr_capture(const Stderr_capture& capture);

std::string first_line(const std::string& text);
