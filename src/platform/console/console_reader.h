// The console reader.
#pragma once
// Standard input's bytes as the fight reads them: one at a time, waiting (with the window served,
// by the waits the console was handed) while nothing has been typed.

#include <cstddef>
#include <string>

// Where the typed bytes come from, and what earlier reads left behind.
struct Console_reader {
    int fd = 0;         // standard input; -1 when `buffer` is all there is (a test's text)
    int read_fd = -1;   // what is read: fd's non-blocking twin, or fd itself; -1 until a read
    std::string buffer; // bytes read and not yet used, from `next` on
    std::size_t next = 0;
    bool ended = false; // the input ended (Ctrl-D at a terminal, or the end of a pipe or file)
};

// The one reader of standard input.
Console_reader& console_reader();

// A reader of the given text and nothing more, as a test types it.
Console_reader text_reader(const std::string& typed);

// What peek_console_byte gives when there is no byte.
constexpr int no_console_byte = -1;

// The next byte typed, left for take_console_byte to take. With `wait`, waits for one to come;
// without, gives no_console_byte when none has come yet. At the end of input, no_console_byte.
int peek_console_byte(Console_reader& reader, bool wait);

// Takes the byte that peek_console_byte gave.
void take_console_byte(Console_reader& reader);

// A terminal whose input ended (Ctrl-D) is read again by the next fight; input from a pipe or a
// file that has ended simply ends again at once. True when the reader had ended.
bool rearm_console_reader(Console_reader& reader);
