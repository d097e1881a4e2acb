// Runs a program whose standard output is a pipe that takes nothing: shrunk to one page and
// filled before the program starts, its reader stalled until a file appears, as a pager that
// is not reading or a stopped job at the end of a pipeline leaves a pipe. This process becomes
// the program (so a test finds its window by pid); a child is the reader, which, once the file
// appears, drops its filler, copies all that the program wrote to this tool's standard output,
// and at the pipe's end removes the file: the copy is then complete. A program that ends
// before the file appears lets the reader go too. With --nonblocking, the pipe's write end is
// non-blocking for the program, as a parent that set O_NONBLOCK on a shared pipe leaves it.
// Usage: stalled_pipe [--nonblocking] RELEASE_FILE PROGRAM [ARGS...]
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "write_all.h"

namespace {

// Writes filler until the pipe takes no more; returns how much it took.
ssize_t fill(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const std::vector<char> filler(4096, '.');
    ssize_t total = 0;
    for (;;) {
        const ssize_t written = write(fd, filler.data(), filler.size());
        if (written <= 0) {
            break;
        }
        total += written;
    }
    fcntl(fd, F_SETFL, flags);
    return total;
}

// Until the file appears, or no writer is left (POLLHUP, whatever the filler still in the pipe).
void stall(int fd, const char* release) {
    while (access(release, F_OK) != 0) {
        pollfd pipe_end{fd, 0, 0};
        if (poll(&pipe_end, 1, 10) > 0 && (pipe_end.revents & POLLHUP) != 0) {
            return;
        }
    }
}

[[noreturn]] void read_when_released(int fd, const char* release, ssize_t filler) {
    stall(fd, release);
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        const ssize_t dropped = got < filler ? got : filler;
        filler -= dropped;
        if (!write_all(STDOUT_FILENO, buffer + dropped, got - dropped)) {
            _exit(1);
        }
    }
    unlink(release);
    _exit(0);
}

} // namespace

int main(int argc, char** argv) {
    const bool nonblocking = argc > 1 && std::strcmp(argv[1], "--nonblocking") == 0;
    const int release = nonblocking ? 2 : 1;
    if (argc <= release + 1) {
        std::fputs("Usage: stalled_pipe [--nonblocking] RELEASE_FILE PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        std::perror("stalled_pipe: pipe");
        return 1;
    }
    if (fcntl(ends[1], F_SETPIPE_SZ, static_cast<int>(sysconf(_SC_PAGESIZE))) < 0) {
        std::perror("stalled_pipe: F_SETPIPE_SZ");
        return 1;
    }
    const ssize_t filler = fill(ends[1]);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("stalled_pipe: fork");
        return 1;
    }
    if (child == 0) {
        close(ends[1]);
        read_when_released(ends[0], argv[release], filler);
    }
    close(ends[0]);
    if (nonblocking) {
        fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    }
    dup2(ends[1], STDOUT_FILENO); // without O_CLOEXEC, which stays on the original
    close(ends[1]);
    execvp(argv[release + 1], argv + release + 1);
    std::perror("stalled_pipe: exec");
    return 127;
}
