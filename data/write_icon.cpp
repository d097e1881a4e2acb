// Writes the game's icon as a PNG for the desktop entry: the same picture the window shows.
// Usage: write_icon FILE.png
#include <cstdio>

#include "platform/icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: write_icon FILE.png\n", stderr);
        return 2;
    }
    return write_game_icon(argv[1], 256) ? 0 : 1;
}
