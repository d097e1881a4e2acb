// Processes as /proc tells them: the game's own and those above it.
#pragma once

#include "platform/terminal_processes.h"

// That process's parent, short name and command line; pid 0 where it is gone or cannot be read.
Process_info read_process(long pid);

// The game's own command line, as the program that started it gave it.
std::vector<std::string> own_command_line();

// The environment a process was started with, NUL-separated; the game's own as it is now.
std::string process_environment(long pid);
std::string own_environment();
