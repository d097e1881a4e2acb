// Writes the game's icon as a PNG for the desktop entry: the same picture the window shows.
// Usage: write_icon FILE.png
#include <cstdio>

#include "desktop.h"
#include "raylib.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: write_icon FILE.png\n", stderr);
        return 2;
    }
    send_raylib_logs_to_stderr();
    Image icon = create_game_icon(256);
    const bool written = ExportImage(icon, argv[1]);
    UnloadImage(icon);
    return written ? 0 : 1;
}
