// The tmux client that shows the game's session, asked of its server.
#pragma once

#include "platform/terminal_processes.h"

// The pid of the client of that tmux server that shows the session of the process `below` (its
// child; 0: the game itself), by that process's TMUX and TMUX_PANE, the client used last where
// several do; 0 where none is attached or tmux cannot say.
long tmux_client_of(const Process_info& server, long below);
