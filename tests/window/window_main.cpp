// The window tests share one real window: raylib's default font and drawing need it.

#include <gtest/gtest.h>

#include "main.h"
#include "platform/window/open_window.h"
#include "raylib.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!open_window(1200, 600, "Combat Quorvel tests", "window_tests")) {
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    CloseWindow();
    return result;
}
