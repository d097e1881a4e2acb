// raylib's log handler, and a window opened with one clear line when it cannot be.
#include "platform/window/open_window.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/stderr_capture.h"
#include "platform/window/window_system.h"
#include "raylib.h"

namespace {

// raylib's messages while a window opens, held back until it is known whether one did.
struct Held_logs {
    bool holding = false;
    std::vector<std::string> lines;
    std::string glfw_reason; // the first error GLFW gave
};

Held_logs held;

void write_log(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

// GLFW's "feature unavailable": what the platform cannot do (a Wayland window has no position
// to ask or set), which raylib asks for anyway and the game does without.
bool unavailable_feature(const char* text) {
    return std::strncmp(text, "GLFW: Error: 65548 ", 19) == 0;
}

void log_to_stderr(int level, const char* format, va_list args) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    if (unavailable_feature(text)) {
        return;
    }
    const std::string line = std::string(level >= LOG_ERROR ? "ERROR: " : "WARNING: ") + text;
    if (!held.holding) {
        write_log(line);
        return;
    }
    held.lines.push_back(line);
    // raylib writes GLFW's errors as "GLFW: Error: <code> Description: <reason>".
    const char* description = std::strstr(text, "Description: ");
    if (held.glfw_reason.empty() && std::strncmp(text, "GLFW: Error:", 12) == 0 &&
        description != nullptr) {
        held.glfw_reason = description + std::strlen("Description: ");
    }
}

// The X server's own answer says more than GLFW's "failed to open display".
std::string why_no_window(const std::string& said) {
    std::string reason;
    if (window_system_refused(reason)) {
        return reason;
    }
    return !held.glfw_reason.empty() ? held.glfw_reason
           : !said.empty()           ? first_line(said)
           : !held.lines.empty()     ? held.lines.back()
                                     : "no display?";
}

} // namespace

void route_raylib_messages() {
    SetTraceLogCallback(log_to_stderr);
    SetTraceLogLevel(LOG_WARNING);
}

bool open_window(int width, int height, const char* title, const char* program) {
    route_raylib_messages();
    const Stderr_capture capture = begin_stderr_capture();
    held.holding = true;
    InitWindow(width, height, title);
    held.holding = false;
    const std::string said = end_stderr_capture(capture);
    if (IsWindowReady()) {
        std::fputs(said.c_str(), stderr);
        for (const std::string& line : held.lines) {
            write_log(line);
        }
        held.lines.clear();
        return true;
    }
    std::fprintf(stderr, "%s: cannot open the game window: %s\n", program,
                 why_no_window(said).c_str());
    return false;
}
