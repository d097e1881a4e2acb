// The console reader: its buffer filled from standard input, read without ever holding the window.
#include "platform/console/console_reader.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/console/console_waits.h"
#include "platform/console/nonblocking_twin.h"

namespace {

enum Fill { FILLED, NOT_YET, AT_END };

// A job that reads its terminal from the background is stopped there (SIGTTIN), its window with
// it, and a shell that has not yet heard of the stop does not continue it on fg: the terminal is
// read only while the game is in its foreground.
bool in_background(int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    return foreground > 0 && foreground != getpgrp();
}

// Reads what standard input has now into the reader's buffer. A terminal or a pipe is read
// through a twin that never waits: input that a wake-up promised may be gone by the read (a
// shell's job brought back with fg), and then the wait goes on with the window served.
Fill fill(Console_reader& reader) {
    if (in_background(reader.fd)) {
        return NOT_YET;
    }
    if (reader.read_fd < 0) {
        reader.read_fd = open_nonblocking_twin(reader.fd, O_RDONLY);
    }
    std::array<char, 65536> chunk{};
    ssize_t count = 0;
    do {
        count = read(reader.read_fd, chunk.data(), chunk.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return NOT_YET;
    }
    // An error ends the input just as its end does.
    if (count <= 0) {
        reader.ended = true;
        return AT_END;
    }
    reader.buffer.erase(0, reader.next);
    reader.next = 0;
    reader.buffer.append(chunk.data(), static_cast<std::size_t>(count));
    return FILLED;
}

bool readable_now(int fd) {
    pollfd input{fd, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

} // namespace

int peek_console_byte(Console_reader& reader, bool wait) {
    while (reader.next == reader.buffer.size()) {
        if (reader.ended || reader.fd < 0) {
            reader.ended = true;
            return no_console_byte;
        }
        if (wait && in_background(reader.fd)) {
            // What is typed meanwhile is another job's: a wait on it would wake at once.
            console_waits().while_elsewhere();
        } else if (wait) {
            console_waits().until_ready(reader.fd, POLLIN);
        } else if (!readable_now(reader.fd)) {
            return no_console_byte;
        }
        const Fill filled = fill(reader);
        if (filled == AT_END || (filled == NOT_YET && !wait)) {
            return no_console_byte;
        }
    }
    return static_cast<unsigned char>(reader.buffer[reader.next]);
}
