// What the console does while it cannot be read or written.
#pragma once
// The console knows nothing of the window: whoever serves the window meanwhile hands the console
// its waits. Until then, or without a window, the console simply waits.

struct Console_waits {
    // Until descriptor `fd` is ready for `events` (POLLIN, POLLOUT).
    void (*until_ready)(int fd, short events) = nullptr;
    // The console is another job's for now (the game runs in the background of its terminal):
    // a moment, before the console is looked at again.
    void (*while_elsewhere)() = nullptr;
    // A failed write ends the game: what must be closed first.
    void (*before_failed_exit)() = nullptr;
};

// From now on the console waits as `handed`; a wait left empty is the plain one.
void hand_console_waits(const Console_waits& handed);

// The waits in force.
const Console_waits& console_waits();
