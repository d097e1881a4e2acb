// Standard output over descriptor 1, and the rule for a write that fails.
#include "platform/console/console_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <unistd.h>

#include "platform/console/console_waits.h"
#include "platform/console/nonblocking_twin.h"
#include "platform/console/output_buffer.h"

namespace {

struct Console_output {
    bool failed = false;
    const char* game_name = "";
    int write_fd = -1; // standard output's non-blocking twin, or descriptor 1 itself; -1 until used
};

Console_output output;

// A console program whose output is lost must not play on as if it were seen.
[[noreturn]] void end_on_failed_write(int error) {
    output.failed = true;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", output.game_name,
                 std::strerror(error));
    console_waits().before_failed_exit();
    std::exit(1);
}

// Written straight to descriptor 1, so that a failed write is seen with its reason. A terminal
// held with Ctrl-S or a pipe whose reader stalls is written through a twin that never waits:
// the window is served until the output takes more, and what is written arrives whole and in
// order.
void write_to_standard_output(const char* bytes, std::size_t count) {
    if (output.write_fd < 0 && count > 0) {
        output.write_fd = open_nonblocking_twin(STDOUT_FILENO, O_WRONLY);
    }
    const char* next = bytes;
    const char* const end = bytes + count;
    while (next < end && !output.failed) {
        const ssize_t written = write(output.write_fd, next, static_cast<size_t>(end - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Not a failure: the output cannot take more yet.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            console_waits().until_ready(output.write_fd, POLLOUT);
            continue;
        }
        if (written <= 0) {
            end_on_failed_write(written < 0 ? errno : EIO);
        }
        next += written;
    }
}

} // namespace

void keep_standard_streams_open() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor is this one, since those below it are open by now.
        const int null_fd = open("/dev/null", O_RDWR);
        if (null_fd >= 0 && null_fd != fd) {
            dup2(null_fd, fd);
            close(null_fd);
        }
    }
}

void use_console_output(const char* name) {
    output.game_name = name;
    // Made once and never destroyed: std::cout is flushed once more after every static is gone.
    static auto* const buffer = new Output_buffer(write_to_standard_output);
    std::cout.rdbuf(buffer);
}
