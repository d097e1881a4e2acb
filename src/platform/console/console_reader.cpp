// The console reader: its buffer over standard input, the standard extraction of an int, and the
// rules that keep one typo or one Ctrl-D from spoiling the fights that follow.
#include "platform/console/console_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/console/nonblocking_twin.h"
#include "platform/desktop.h"

namespace {

// Beyond this, input with no line break (/dev/zero) is not worth dropping to the end.
constexpr std::size_t longest_dropped_line = 1 << 20;

constexpr int no_byte = -1;

enum Fill { FILLED, NOT_YET, AT_END };

// A job that reads its terminal from the background is stopped there (SIGTTIN), its window with
// it, and a shell that has not yet heard of the stop does not continue it on fg: the terminal is
// read only while the game is in its foreground.
bool in_background(int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    return foreground > 0 && foreground != getpgrp();
}

// Reads what standard input has now into the reader's buffer. A terminal or a pipe is read
// through a twin that never waits: input that a wake-up promised may be gone by the read (a
// shell's job brought back with fg), and then the wait goes on with the window served.
Fill fill(Console_reader& reader) {
    if (in_background(reader.fd)) {
        return NOT_YET;
    }
    if (reader.read_fd < 0) {
        reader.read_fd = open_nonblocking_twin(reader.fd, O_RDONLY);
    }
    std::array<char, 65536> chunk{};
    ssize_t count = 0;
    do {
        count = read(reader.read_fd, chunk.data(), chunk.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return NOT_YET;
    }
    // An error ends the input just as its end does.
    if (count <= 0) {
        reader.ended = true;
        return AT_END;
    }
    reader.buffer.erase(0, reader.next);
    reader.next = 0;
    reader.buffer.append(chunk.data(), static_cast<std::size_t>(count));
    return FILLED;
}

bool readable_now(int fd) {
    pollfd input{fd, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

// The next byte, waiting (on the window too) for one to come when `wait`; no_byte at the end of
// input, or when nothing has come and `wait` is false.
int peek(Console_reader& reader, bool wait) {
    while (reader.next == reader.buffer.size()) {
        if (reader.ended || reader.fd < 0) {
            reader.ended = true;
            return no_byte;
        }
        if (wait && in_background(reader.fd)) {
            // What is typed meanwhile is another job's: a wait on it would wake at once.
            wait_while_console_elsewhere();
        } else if (wait) {
            wait_for_console(reader.fd, POLLIN);
        } else if (!readable_now(reader.fd)) {
            return no_byte;
        }
        const Fill filled = fill(reader);
        if (filled == AT_END || (filled == NOT_YET && !wait)) {
            return no_byte;
        }
    }
    return static_cast<unsigned char>(reader.buffer[reader.next]);
}

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

enum Extraction { NUMBER, NOT_A_NUMBER, NOTHING };

// The standard formatted extraction of an int, as std::cin >> value does it: spaces skipped, a
// sign, digits. No digits give 0 and a number out of range its nearest limit, and both leave the
// reader failed until the next action drops the line. After a failure or at the end of input,
// nothing is read and `value` is left as it was.
Extraction extract_int(Console_reader& reader, int& value) {
    if (reader.word_read || reader.ended) {
        return NOTHING;
    }
    int c = peek(reader, true);
    while (is_space(c)) {
        ++reader.next;
        c = peek(reader, true);
    }
    if (c == no_byte) {
        return NOTHING;
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        ++reader.next;
        c = peek(reader, true);
    }
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool digits = false;
    for (; is_digit(c); c = peek(reader, true)) {
        digits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), limit + 1);
        ++reader.next;
    }
    if (!digits || magnitude > limit) {
        value = !digits ? 0 : negative ? INT_MIN : INT_MAX;
        reader.word_read = true;
        return NOT_A_NUMBER;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return NUMBER;
}

// A word typed at an earlier read would stop every read after it; drop the rest of that line so
// one typo cannot end every fight that follows. Only what has already come in is dropped: a line
// break that has not come may never come. At the end of input there is nothing to recover.
void drop_line_left_by_word(Console_reader& reader) {
    if (!reader.word_read || reader.ended) {
        return;
    }
    reader.word_read = false;
    for (std::size_t dropped = 0; dropped < longest_dropped_line; ++dropped) {
        const int c = peek(reader, false);
        if (c == no_byte) {
            return;
        }
        ++reader.next;
        if (c == '\n') {
            return;
        }
    }
}

} // namespace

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

bool read_console_int(Console_read kind, int& value) {
    Console_reader& reader = console_reader();
    if (kind == ACTION_READ) {
        drop_line_left_by_word(reader);
    }
    if (extract_int(reader, value) == NUMBER) {
        return true;
    }
    if (kind != CODE_READ) {
        value = 0;
    }
    return false;
}

void rearm_console_reader() {
    Console_reader& reader = console_reader();
    if (reader.ended && reader.fd >= 0) {
        reader.ended = false;
        reader.word_read = false;
    }
}
