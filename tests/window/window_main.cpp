// The window tests share one real window: raylib's default font and drawing need it.
#include <cstdio>

#include <gtest/gtest.h>

#include "desktop.h"
#include "main.h"
#include "raylib.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    send_raylib_logs_to_stderr();
    InitWindow(1200, 600, "Combat Quorvel tests");
    if (!IsWindowReady()) {
        std::fputs("window_tests: no window could be opened (is DISPLAY set?)\n", stderr);
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    CloseWindow();
    return result;
}
