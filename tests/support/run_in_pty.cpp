// Runs a program on a pseudo-terminal, as a terminal emulator would, and keeps its process id:
// this process becomes the program (so a test finds its window by pid), while a child relays
// this process's standard input to the terminal and the terminal's output, without carriage
// returns, to its standard output. A Ctrl-D byte typed at the start of a line is the end of
// input for the program, as at a real terminal. With --session, the terminal is the program's
// controlling terminal in a session of its own, as a terminal emulator gives one to a shell: an
// interactive shell there has job control, and Ctrl-Z stops the job in the foreground.
// Usage: run_in_pty [--session] PROGRAM [ARGS...]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "write_all.h"

namespace {

// Copies until the program's side of the terminal is gone.
[[noreturn]] void relay(int master) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {master, POLLIN, 0}};
    char buffer[4096];
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            _exit(1);
        }
        if (fds[1].revents != 0) {
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0) {
                _exit(0);
            }
            ssize_t kept = 0;
            for (ssize_t i = 0; i < got; ++i) {
                if (buffer[i] != '\r') {
                    buffer[kept++] = buffer[i];
                }
            }
            if (!write_all(STDOUT_FILENO, buffer, kept)) {
                _exit(1);
            }
        }
        if (fds[0].revents != 0) {
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                fds[0].fd = -1; // nothing more to type; keep showing the output
            } else if (!write_all(master, buffer, got)) {
                _exit(1);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool session = argc > 1 && std::strcmp(argv[1], "--session") == 0;
    const int program = session ? 2 : 1;
    if (argc <= program) {
        std::fputs("Usage: run_in_pty [--session] PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("run_in_pty: no pseudo-terminal");
        return 1;
    }
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        std::perror("run_in_pty: cannot open the terminal");
        return 1;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("run_in_pty: fork");
        return 1;
    }
    if (child == 0) {
        close(slave);
        relay(master);
    }
    close(master);
    if (session && (setsid() < 0 || ioctl(slave, TIOCSCTTY, 0) != 0)) {
        std::perror("run_in_pty: no session of its own");
        return 1;
    }
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    execvp(argv[program], argv + program);
    std::perror("run_in_pty: exec");
    return 127;
}
