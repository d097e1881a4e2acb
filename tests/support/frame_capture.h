#pragma once

#include <functional>

#include "colours.h"
#include "raylib.h"
#include "rlgl.h"

// Draws one real frame on black with `draw` and reads it back from the window before it is
// shown, so a test sees exactly the pixels the game would put on screen.
inline Image capture_frame(const std::function<void()>& draw) {
    BeginDrawing();
    ClearBackground(BLACK);
    draw();
    rlDrawRenderBatchActive();
    Image frame = LoadImageFromScreen();
    EndDrawing();
    return frame;
}
