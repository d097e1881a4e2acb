// Holds the pointer grabbed, as a client with a menu or a drag in progress does, until its
// standard input ends: every press meanwhile goes to this client, none to the window under the
// pointer. Prints "grabbed" once the grab is active.
// Usage: grab_pointer
#include <cstdio>
#include <unistd.h>

#include "x_tool.h"

int main() {
    Display* display = open_display_or_exit("grab_pointer");
    const int status = XGrabPointer(display, DefaultRootWindow(display), False,
                                    ButtonPressMask | ButtonReleaseMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (status != GrabSuccess) {
        std::fprintf(stderr, "grab_pointer: the pointer could not be grabbed (%d)\n", status);
        return 1;
    }
    XSync(display, False);
    std::puts("grabbed");
    std::fflush(stdout);
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    XUngrabPointer(display, CurrentTime);
    XCloseDisplay(display);
    return 0;
}
