// Errors on a connection ignored while windows that may go are looked at.
#include "platform/window/x11_quiet_errors.h"

namespace {

int ignore_error(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

} // namespace

Quiet_errors::Quiet_errors(Display* on) : display(on) {
    XSync(display, False);
    previous = XSetErrorHandler(ignore_error);
}

Quiet_errors::~Quiet_errors() {
    XSync(display, False);
    XSetErrorHandler(previous);
}
