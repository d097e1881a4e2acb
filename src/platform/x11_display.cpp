// Xlib's answers about a connection: whether the server takes one, its descriptor, its queue.
#include "platform/x11_display.h"

#include <cstdlib>

#include <X11/Xlib.h>

#include "platform/stderr_capture.h"

// Tests whether the X server accepts a connection by opening a throwaway one, and answers for a
// connection already open what its descriptor and its queue hold.
bool x11_display_reachable(std::string& reason) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return true;
    }
    const Stderr_capture capture = begin_stderr_capture();
    Display* display = XOpenDisplay(nullptr);
    const std::string said = first_line(end_stderr_capture(capture));
    if (display != nullptr) {
        XCloseDisplay(display);
        return true;
    }
    // With DISPLAY set to ":5" and nothing printed, the reason reads "cannot connect to the X
    // server at :5".
    reason = said.empty()
                 ? std::string("cannot connect to the X server at ") + name
                 : std::string("the X server at ") + name + " refused the connection: " + said;
    return false;
}

int x11_connection_fd(void* display) {
    return ConnectionNumber(static_cast<Display*>(display));
}

int x11_events_held(void* display) {
    return XPending(static_cast<Display*>(display));
}
