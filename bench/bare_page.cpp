// The floor the page is measured against: a bare raylib web program with the game's canvas size,
// raylib's usual loop (each WindowShouldClose gives the browser a moment), clearing the screen;
// its first frame marked as the page marks the game's.
#include <emscripten/emscripten.h>

#include "raylib.h"

int main() {
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1200, 600, "Combat Quorvel (bare)");
    SetTargetFPS(60);
    bool first = true;
    while (!WindowShouldClose()) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
        if (first) {
            emscripten_run_script("performance.mark('first-frame')");
            first = false;
        }
    }
    CloseWindow();
    return 0;
}
