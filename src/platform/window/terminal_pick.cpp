// The terminal's window chosen by the processes above the game, or the window active at start.
#include "platform/window/terminal_pick.h"

#include <algorithm>

namespace {

// The window is listed, and where an owner is given (not 0), as that owner's.
bool listed(const std::vector<Client_window>& clients, long window, long owner) {
    return std::any_of(clients.begin(), clients.end(), [&](const Client_window& client) {
        return client.window == window && (owner == 0 || client.owner == owner);
    });
}

// The first listed window of that process; 0 when it owns none.
long first_of(const std::vector<Client_window>& clients, long owner) {
    for (const Client_window& client : clients) {
        if (client.owner == owner) {
            return client.window;
        }
    }
    return 0;
}

} // namespace

Terminal_pick pick_terminal_window(const Terminal_walk& walk, bool parent_runs_game,
                                   const std::vector<Client_window>& clients, long active,
                                   long game) {
    for (const long pid : walk.pids) {
        const long first = first_of(clients, pid);
        if (first != 0) {
            return {listed(clients, active, pid) ? active : first,
                    parent_runs_game && pid == walk.pids.front()};
        }
    }
    const bool active_listed = !walk.multiplexed && active != game && listed(clients, active, 0);
    return {active_listed ? active : 0, false};
}
