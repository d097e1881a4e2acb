// Full screen through GLFW.
#pragma once

// GLFW's full screen on the primary monitor, or the window back at its size before: on Wayland
// the toplevel's own full-screen state. Nothing where raylib's GLFW is out of reach.
void toggle_glfw_full_screen();
