// The walk from the game to its terminal's process, through tmux and screen.
#include "platform/terminal_processes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Deep enough for any real chain of shells, terminals and multiplexers; a loop ends here too.
constexpr int most_steps = 64;

bool gives_command(const std::string& option) {
    const std::array<const char*, 5> known{"-e", "-x", "--", "--command", "--execute"};
    return std::any_of(known.begin(), known.end(),
                       [&option](const char* one) { return option == one; });
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

} // namespace

std::vector<std::string> split_command_line(const std::string& nul_separated) {
    std::vector<std::string> args;
    std::string::size_type start = 0;
    while (start < nul_separated.size()) {
        const std::string::size_type end =
            std::min(nul_separated.find('\0', start), nul_separated.size());
        args.push_back(nul_separated.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

Multiplexer multiplexer_server(const Process_info& process) {
    if (process.name == "tmux: server") {
        return Multiplexer::tmux;
    }
    if (!process.args.empty() && process.args[0] == "SCREEN") {
        return Multiplexer::screen;
    }
    return Multiplexer::none;
}

bool tmux_session_of(const char* tmux, const char* pane, Tmux_session& session) {
    const std::string value = tmux != nullptr ? tmux : "";
    const std::string::size_type first = value.find(',');
    const std::string::size_type last = value.rfind(',');
    if (first == std::string::npos || first == 0 || last == first || last + 1 == value.size()) {
        return false;
    }
    session.socket = value.substr(0, first);
    session.server = std::atol(value.substr(first + 1, last - first - 1).c_str());
    session.target = pane != nullptr && *pane != '\0' ? pane : "$" + value.substr(last + 1);
    return true;
}

long latest_client(const std::string& listed) {
    std::istringstream lines(listed);
    std::string line;
    long latest = 0;
    long long latest_activity = -1;
    while (std::getline(lines, line)) {
        long long activity = 0;
        long pid = 0;
        if (std::sscanf(line.c_str(), "%lld %ld", &activity, &pid) == 2 && pid > 0 &&
            activity > latest_activity) {
            latest = pid;
            latest_activity = activity;
        }
    }
    return latest;
}

Terminal_walk walk_to_terminal(long parent, const std::function<Process_info(long)>& read,
                               const Tmux_client& tmux_client) {
    Terminal_walk walk;
    long pid = parent;
    long below = 0; // the process the walk came from, 0 for the game
    for (int step = 0; step < most_steps && pid > 1; ++step) {
        const Process_info process = read(pid);
        if (process.pid == 0) {
            break;
        }
        switch (multiplexer_server(process)) {
        case Multiplexer::tmux:
            // A tmux inside another's session: each server asked about the session below it.
            walk.multiplexed = true;
            pid = tmux_client(process, below);
            break;
        case Multiplexer::screen: {
            // The server is the child of the client that started the session, as long as that
            // client is attached; a session attached again elsewhere has no client to be found.
            walk.multiplexed = true;
            const Process_info above = read(process.parent);
            pid = above.pid != 0 && above.name == "screen" ? above.pid : 0;
            break;
        }
        case Multiplexer::none:
            walk.pids.push_back(process.pid);
            pid = process.parent;
            break;
        }
        below = process.pid;
    }
    return walk;
}

bool environment_value(const std::string& environment, const std::string& name,
                       std::string& value) {
    const std::string wanted = name + "=";
    for (const std::string& entry : split_command_line(environment)) {
        if (entry.compare(0, wanted.size(), wanted) == 0) {
            value = entry.substr(wanted.size());
            return true;
        }
    }
    return false;
}

bool opened_for_game(const std::vector<std::string>& terminal,
                     const std::vector<std::string>& game) {
    if (game.empty() || terminal.size() <= game.size()) {
        return false;
    }
    const auto tail = terminal.end() - static_cast<std::ptrdiff_t>(game.size());
    if (std::equal(tail, terminal.end(), game.begin())) {
        return tail == terminal.begin() + 1 || gives_command(*(tail - 1));
    }
    // One word for the shell: "combat_quorvel --flag".
    return terminal.size() >= 3 && terminal.back() == joined(game) &&
           gives_command(terminal[terminal.size() - 2]);
}
