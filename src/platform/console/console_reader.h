// The console reader.
#pragma once
// The fight's reader of standard input: whole numbers typed at the terminal, read by the rules of
// each kind of read, waiting on the window while nothing has been typed.

#include <string>

// Where the typed bytes come from, and what earlier reads left behind.
struct Console_reader {
    int fd = 0;         // standard input; -1 when `buffer` is all there is (a test's text)
    int read_fd = -1;   // what is read: fd's non-blocking twin, or fd itself; -1 until a read
    std::string buffer; // bytes read and not yet used, from `next` on
    std::size_t next = 0;
    bool word_read = false; // a read stopped at something that is no number
    bool ended = false;     // the input ended (Ctrl-D at a terminal, or the end of a pipe or file)
};

// The one reader the fight reads through.
Console_reader& console_reader();

// A reader of the given text and nothing more, as a test types it.
Console_reader text_reader(const std::string& typed);

// The three reads of a fight: an action number, a direction code, a target's number.
enum Console_read { ACTION_READ, CODE_READ, TARGET_READ };

// Every read of the console goes through here, with the rules of its kind. Returns false when no
// number was read: a word, a number too large for an int, or the end of input.
// - ACTION_READ first drops what is left of a line in which a word stopped an earlier read; no
//   number gives 0, which is no action.
// - CODE_READ is the standard extraction: a word gives 0 and a number too large the nearest
//   limit, and every later code of the casting fails the same way, leaving `value` as it was; so
//   does the end of input.
// - TARGET_READ: no number gives 0, the first enemy.
bool read_console_int(Console_read kind, int& value);

// A terminal whose input ended (Ctrl-D) is read again by the next fight; input from a pipe or a
// file that has ended simply ends again at once.
void rearm_console_reader();
