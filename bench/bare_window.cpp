// The floor the game is measured against: raylib's own cost for the game's window and frame
// cap, a loop that only clears the screen.
#include "raylib.h"

int main() {
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1200, 600, "Combat Quorvel (bare)");
    if (!IsWindowReady()) {
        return 1;
    }
    SetTargetFPS(60);
    while (!WindowShouldClose()) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    }
    CloseWindow();
    return 0;
}
