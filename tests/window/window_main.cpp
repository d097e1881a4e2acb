// The window tests share one real window: raylib's default font and drawing need it.
#include <cstdarg>
#include <cstdio>

#include <gtest/gtest.h>

#include "raylib.h"

static void log_to_stderr(int, const char* format, va_list args) {
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetTraceLogCallback(log_to_stderr);
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1200, 600, "Combat Quorvel tests");
    if (!IsWindowReady()) {
        std::fputs("window_tests: no window could be opened (is DISPLAY set?)\n", stderr);
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    CloseWindow();
    return result;
}
