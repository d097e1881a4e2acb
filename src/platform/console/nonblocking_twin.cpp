// Terminals and pipes opened again through /proc, non-blocking.
#include "platform/console/nonblocking_twin.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int open_nonblocking_twin(int fd, int access) {
    struct stat status = {};
    if (fstat(fd, &status) != 0) {
        return fd;
    }
    const bool terminal_or_pipe = isatty(fd) != 0 || S_ISFIFO(status.st_mode);
    if (!terminal_or_pipe) {
        return fd;
    }
    // Opened again, not duplicated: a duplicate would share the flags it must not change.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int twin = open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return twin >= 0 ? twin : fd;
}
