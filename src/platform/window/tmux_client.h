// The tmux client that shows the game's session, asked of its server.
#pragma once

#include "platform/window/terminal_processes.h"

// The pid of the client of that tmux server (the game's own, by TMUX) that shows the game's
// session, the one used last where several do; 0 where none is attached or tmux cannot say.
long tmux_client_of(const Process_info& server);
