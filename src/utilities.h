// Chance draws and the helpers every console screen shares.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Chance draws. Each draw opens its own random device and generator, so nothing can be replayed.

// A generator seeded from the named random device, or from the clock when the system has none.
std::mt19937 create_generator(const std::string& device_token = "default");

// True with the given probability (0 to 1).
bool random_success(float probability);

// A position from 0 to list.size() - 1, each equally likely; only the list's length counts.
// An empty list has no position: -1.
int32_t random_choice(std::vector<int32_t> list);

// Where the draws come from: the random device at every draw, unless a test scripts them.
struct Chance {
    // True with the given probability.
    std::function<bool(float probability)> success;
    // A position from 0 to count - 1 (count >= 1).
    std::function<int32_t(int32_t count)> choice;
};

// Every draw from now on comes from `scripted`; a draw left empty comes from the random device.
void draw_chance_from(Chance scripted);

// Console helpers shared by every screen of the fight.

// A float as the console shows it: at most six significant digits, no trailing zeros (37.5, 50).
std::string float_text(float value);

// A fraction as a percentage, computed in float: 0.7 gives "70%".
std::string percent_text(float fraction);

// The entry of a display table, or the number itself for a value the table has no entry for.
std::string name_or_number(const std::vector<std::string>& names, long long index);

// One "Label: value/maximum" line of a stat sheet.
void print_stat_line(const std::string& label, float value, float maximum);

// One "Label: NN%" line of a stat sheet.
void print_percent_line(const std::string& label, float fraction);

// Numbers typed at the console.

// Where the fight's typed bytes come from: the console, or a test's text.
struct Typed_input {
    // The next byte (0 to 255), left for `take`; with `wait` true, waits for one to come. -1 at
    // the end of input, or when nothing has come and no wait was asked.
    std::function<int(bool wait)> peek;
    std::function<void()> take;
    // An input that had ended is read again where it can be (a terminal after Ctrl-D): true when
    // it had ended.
    std::function<bool()> read_again;
};

// The reads' input, and what earlier reads left: a read stopped at something that is no number.
struct Number_reader {
    Typed_input input;
    bool word_read = false;
};

// The one reader the fight reads through.
Number_reader& number_reader();

// Every read from now on comes from `input`, as from a fresh console.
void read_typed_from(Typed_input input);

// A new fight: an input that ended (Ctrl-D) is read again, as from a fresh console; a pipe or a
// file that has ended simply ends again at once.
void read_again_for_a_new_fight();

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
