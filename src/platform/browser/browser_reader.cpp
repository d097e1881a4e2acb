// The console reader in a browser tab: the bytes typed at the page's terminal, a line at a time,
// awaited without a wake-up until the player sends one.
#include "platform/console/console_reader.h"

#include <array>
#include <iostream>

#include "platform/browser/browser_waits.h"
#include "platform/browser/page.h"

namespace {

std::array<char, 65536> chunk{};

void append(Console_reader& reader, int count) {
    reader.buffer.erase(0, reader.next);
    reader.next = 0;
    reader.buffer.append(chunk.data(), static_cast<std::size_t>(count));
}

// Awaits the terminal's next bytes into the reader's buffer, serving the canvas meanwhile. False
// at the end of input.
bool fill(Console_reader& reader) {
    // The prompt before the read is shown first.
    std::cout.flush();
    for (;;) {
        const int count = await_typed_bytes(chunk.data(), chunk.size());
        if (count == input_ended) {
            reader.ended = true;
            return false;
        }
        if (count == event_came) {
            serve_canvas_during_fight();
            continue;
        }
        append(reader, count);
        return true;
    }
}

} // namespace

int peek_console_byte(Console_reader& reader, bool wait) {
    while (reader.next == reader.buffer.size()) {
        if (reader.ended || reader.fd < 0) {
            reader.ended = true;
            return no_console_byte;
        }
        if (!wait) {
            const int count = typed_bytes_now(chunk.data(), chunk.size());
            if (count == 0) {
                return no_console_byte;
            }
            append(reader, count);
        } else if (!fill(reader)) {
            return no_console_byte;
        }
    }
    return static_cast<unsigned char>(reader.buffer[reader.next]);
}
