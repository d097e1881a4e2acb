// A window's properties of 32-bit values.
#include "platform/window/x11/x11_properties.h"

#include <X11/Xatom.h>

std::vector<long> x11_longs(Display* display, Window window, Atom name, Atom type, long most) {
    Atom got_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // Offset and length count 32-bit units, and False leaves the property in place. A property of
    // another type still gives Success, but with a count of 0, so the result is empty.
    if (XGetWindowProperty(display, window, name, 0, most, False, type, &got_type, &format, &count,
                           &left, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands 32-bit properties over as longs.
        const auto* longs = reinterpret_cast<const long*>(data);
        // `count` is in values, not bytes: 4 values take 32 bytes where a long has 8.
        values.assign(longs, longs + count);
    }
    // Outside the test above, so that a buffer of another format is freed too.
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::vector<long> x11_cardinals(Display* display, Window window, Atom name, long most) {
    return x11_longs(display, window, name, XA_CARDINAL, most);
}
