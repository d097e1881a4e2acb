// A process's parent, from its line in /proc.
#include "platform/process_tree.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

pid_t parent_in_stat(const std::string& line) {
    // The name, in brackets, may hold spaces and brackets itself: the state and the parent
    // follow the last closing one.
    const std::string::size_type end = line.rfind(')');
    if (end == std::string::npos) {
        return 0;
    }
    char state = 0;
    long parent = 0;
    return std::sscanf(line.c_str() + end + 1, " %c %ld", &state, &parent) == 2 && parent > 0
               ? static_cast<pid_t>(parent)
               : 0;
}

pid_t parent_process(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    return parent_in_stat(line);
}
