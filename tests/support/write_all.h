#pragma once

// What the test tools that relay bytes share: a whole buffer written, however the descriptor
// takes it.

#include <cerrno>
#include <unistd.h>

// False when the descriptor takes no more (its reader has gone, an error).
inline bool write_all(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}
