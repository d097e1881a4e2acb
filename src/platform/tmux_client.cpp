// tmux asked which of its clients show the game's session.
#include "platform/tmux_client.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/processes.h"

namespace {

// A server that does not answer soon is not waited for: the game opens without a terminal.
constexpr std::chrono::milliseconds answer_limit{2000};

// Reads what the program writes until it ends, or until the limit.
std::string read_until_end(int fd) {
    std::string read_so_far;
    const auto deadline = std::chrono::steady_clock::now() + answer_limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return {};
        }
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return {};
        }
        char chunk[512];
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count <= 0) {
            return count == 0 ? read_so_far : std::string{};
        }
        read_so_far.append(chunk, static_cast<size_t>(count));
    }
}

// The program's standard output, its input and errors on /dev/null; empty where it fails.
std::string output_of(const std::string& program, std::vector<std::string> args) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // posix_spawn takes its arguments as writable strings: the strings' own.
    for (std::size_t i = 0; i < args.size(); ++i) {
        argv.push_back(args[i].data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output = started ? read_until_end(ends[0]) : std::string{};
    close(ends[0]);
    if (started) {
        kill(child, SIGKILL); // gone already, unless it outlived the limit
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return output;
}

} // namespace

long tmux_client_of(const Process_info& server, long below) {
    // The environment that tmux gave the process at its start: later changes of a shell's
    // variables are not in it, and a session's own cannot be undone.
    const std::string environment = below != 0 ? process_environment(below) : own_environment();
    std::string tmux;
    std::string pane;
    Tmux_session session;
    if (!environment_value(environment, "TMUX", tmux) ||
        !tmux_session_of(tmux.c_str(),
                         environment_value(environment, "TMUX_PANE", pane) ? pane.c_str() : nullptr,
                         session) ||
        session.server != server.pid) {
        return 0;
    }
    // The server's own program, which speaks its protocol whatever tmux is on PATH now.
    const std::string program = "/proc/" + std::to_string(server.pid) + "/exe";
    return latest_client(
        output_of(program, {"tmux", "-S", session.socket, "list-clients", "-t", session.target,
                            "-F", "#{client_activity} #{client_pid}"}));
}
