// Standard error held in a memory file and read back.
#include "platform/window/stderr_capture.h"

#include <array>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

Stderr_capture begin_stderr_capture() {
    Stderr_capture capture;
    // Text buffered earlier must reach the real standard error, not the capture.
    std::fflush(stderr);
    capture.memory = memfd_create("combat-quorvel-stderr", MFD_CLOEXEC);
    // If either descriptor cannot be had, saved stays -1, standard error is left alone and the
    // captured text is empty.
    capture.saved = capture.memory < 0 ? -1 : dup(STDERR_FILENO);
    if (capture.saved >= 0) {
        dup2(capture.memory, STDERR_FILENO);
    }
    return capture;
}

std::string end_stderr_capture(const Stderr_capture& capture) {
    std::string text;
    if (capture.saved >= 0) {
        // Flushed before the descriptor is put back, or buffered text would miss the memory file.
        std::fflush(stderr);
        dup2(capture.saved, STDERR_FILENO);
        close(capture.saved);
        std::array<char, 4096> chunk{};
        ssize_t count = 0;
        off_t at = 0;
        // pread takes its own offset, as the writes left the file's shared one at the end.
        while ((count = pread(capture.memory, chunk.data(), chunk.size(), at)) > 0) {
            text.append(chunk.data(), static_cast<size_t>(count));
            at += count;
        }
    }
    if (capture.memory >= 0) {
        close(capture.memory);
    }
    return text;
}

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}
