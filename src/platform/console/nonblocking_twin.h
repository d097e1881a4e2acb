// A non-blocking descriptor of its own for a terminal or a pipe.
#pragma once

// A descriptor of its own for the terminal or pipe that `fd` is, opened non-blocking, so that a
// read or a write that cannot be done at once returns at once, while the shell that shares `fd`
// keeps its flags as they were. `access` is O_RDONLY or O_WRONLY. `fd` itself where there is none
// to have (a file or a socket, which never keep a read or write waiting, or no /proc).
int open_nonblocking_twin(int fd, int access);
