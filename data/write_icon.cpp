// Writes the game's icon for the desktop: the same picture the window shows, as a PNG at a size
// in pixels, or as a scalable SVG.
// Usage: write_icon FILE.png SIZE | write_icon FILE.svg
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window/icon.h"

namespace {

bool ends_with(const char* text, const char* end) {
    const std::size_t length = std::strlen(text);
    const std::size_t end_length = std::strlen(end);
    return length >= end_length && std::strcmp(text + length - end_length, end) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && ends_with(argv[1], ".svg")) {
        return write_game_icon_svg(argv[1]) ? 0 : 1;
    }
    char* end = nullptr;
    const long size = argc == 3 ? std::strtol(argv[2], &end, 10) : 0;
    if (argc != 3 || !ends_with(argv[1], ".png") || *end != '\0' || size < 1 || size > 4096) {
        std::fputs("Usage: write_icon FILE.png SIZE | write_icon FILE.svg\n", stderr);
        return 2;
    }
    return write_game_icon(argv[1], static_cast<int>(size)) ? 0 : 1;
}
