// The processes above the game, read from /proc.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The parent named in a line of /proc/PID/stat; 0 when the line is not one.
pid_t parent_in_stat(const std::string& line);

// The parent of a process, from /proc; 0 when it cannot be read.
pid_t parent_process(pid_t pid);
