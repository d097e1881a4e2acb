// Processes read from /proc.
#include "platform/processes.h"

#include "platform/process_tree.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// The bytes are kept as they are, NULs included, since the callers split on them; a file that
// cannot be opened gives an empty string.
std::string read_whole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string first_line_of(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace

Process_info read_process(long pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/";
    Process_info process;
    process.parent = parent_process(static_cast<pid_t>(pid));
    // Process 1 has no parent, so 0 is an answer there; for another pid it counts as a failed
    // read, and the pid 0 returned ends walk_to_terminal.
    if (process.parent == 0 && pid != 1) {
        return {};
    }
    process.pid = pid;
    process.name = first_line_of(folder + "comm");
    process.args = split_command_line(read_whole(folder + "cmdline"));
    return process;
}

std::vector<std::string> own_command_line() {
    return split_command_line(read_whole("/proc/self/cmdline"));
}

std::string process_environment(long pid) {
    return read_whole("/proc/" + std::to_string(pid) + "/environ");
}

std::string own_environment() {
    std::string environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Each entry gets its closing NUL, so environment_value can split this text just like one
        // read from /proc.
        environment.append(*entry).push_back('\0');
    }
    return environment;
}
