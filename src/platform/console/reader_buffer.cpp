// The console reader's buffer, whatever fills it: the one reader, a test's text, the byte taken,
// and the re-arm after the end of input. Standard input fills it on the desktop
// (console_reader.cpp), the page's terminal in a browser tab (platform/browser/browser_reader).
#include "platform/console/console_reader.h"

Console_reader& console_reader() {
    static Console_reader reader;
    return reader;
}

Console_reader text_reader(const std::string& typed) {
    Console_reader reader;
    reader.fd = -1;
    reader.buffer = typed;
    return reader;
}

void take_console_byte(Console_reader& reader) {
    if (reader.next < reader.buffer.size()) {
        ++reader.next;
    }
}

bool rearm_console_reader(Console_reader& reader) {
    if (!reader.ended || reader.fd < 0) {
        return false;
    }
    reader.ended = false;
    return true;
}
