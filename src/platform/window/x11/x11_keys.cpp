// Keys named by Xlib from their keycodes, with the keyboard's own map.
#include "platform/window/x11/x11_keys.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

X11_key_name x11_key_name(void* display, unsigned keycode, unsigned modifiers) {
    XKeyEvent event{};
    event.type = KeyPress;
    event.display = static_cast<Display*>(display);
    event.keycode = keycode;
    event.state = modifiers;
    char typed[16] = {};
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&event, typed, sizeof(typed) - 1, &keysym, nullptr);
    X11_key_name name;
    name.keysym = static_cast<unsigned>(keysym);
    // A control character (Tab's, Return's) is no text to speak: the key's name is.
    if (length > 0 && static_cast<unsigned char>(typed[0]) >= 0x20 && typed[0] != 0x7f) {
        name.text.assign(typed, static_cast<size_t>(length));
    } else if (const char* keysym_name = XKeysymToString(keysym)) {
        name.text = keysym_name;
    }
    return name;
}
