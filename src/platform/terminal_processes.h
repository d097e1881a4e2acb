// Which processes above the game may own its terminal's window: decisions on what /proc and tmux
// say, no system call of their own.
#pragma once
// The terminal's window is looked for among the windows of the processes the game runs under,
// nearest first. In tmux or screen those end at the multiplexer's server, which no terminal
// owns: the walk goes on from the client that shows the session (the terminal's own process is
// among that client's parents), or ends there, and then no terminal is known at all.

#include <functional>
#include <string>
#include <vector>

struct Process_info {
    long pid = 0;
    long parent = 0;               // 0: not known
    std::string name;              // the kernel's short name (comm)
    std::vector<std::string> args; // its command line
};

// A command line of NUL-separated arguments, as /proc/PID/cmdline holds it.
std::vector<std::string> split_command_line(const std::string& nul_separated);

enum class Multiplexer { none, tmux, screen };

// The multiplexer whose server that process is: tmux's names itself "tmux: server", screen's
// calls itself SCREEN in its command line.
Multiplexer multiplexer_server(const Process_info& process);

// Where tmux's session of the game is, from its environment: TMUX ("socket,server pid,session
// number") and TMUX_PANE; the target is the pane, else the session. False where TMUX says none.
struct Tmux_session {
    std::string socket;
    long server = 0;
    std::string target;
};
bool tmux_session_of(const char* tmux, const char* pane, Tmux_session& session);

// From lines of "ACTIVITY PID", as tmux lists a session's clients: the client used last; 0 where
// none is listed.
long latest_client(const std::string& listed);

// The processes whose windows may be the terminal's, nearest first, from the game's parent;
// `multiplexed` where the walk met a multiplexer's server, whose session a window active at start
// need not show.
struct Terminal_walk {
    std::vector<long> pids;
    bool multiplexed = false;
};
// `read` gives a process (pid 0 where it is gone); `tmux_client` the client that shows the session
// of that tmux server (0: none attached) to the process the walk came from, whose environment
// names its session (0: the game itself, the server's child).
using Tmux_client = std::function<long(const Process_info& server, long below)>;
Terminal_walk walk_to_terminal(long parent, const std::function<Process_info(long)>& read,
                               const Tmux_client& tmux_client);

// A variable's value in an environment of NUL-separated NAME=VALUE entries, as
// /proc/PID/environ holds it; none where it is not set.
bool environment_value(const std::string& environment, const std::string& name, std::string& value);

// Whether a terminal was opened for the game alone: its command line ends with the game's own,
// given after the option that gives a terminal its command (-e, -x, --, --command, --execute) or
// as its only arguments (a terminal that takes the command as it is), or as one word after that
// option (a terminal that runs the command through a shell). A terminal the player had open,
// where `exec combat_quorvel` made the game its child too, was started with a shell, not the game.
bool opened_for_game(const std::vector<std::string>& terminal,
                     const std::vector<std::string>& game);
