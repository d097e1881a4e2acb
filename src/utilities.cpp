// Chance draws and the console's number formats.
#include "utilities.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <iostream>
#include <sstream>
#include <utility>

std::mt19937 create_generator(const std::string& device_token) {
    try {
        std::random_device device(device_token);
        return std::mt19937(device());
    } catch (const std::exception&) {
        // Some systems (containers, odd kernels) have no random device; a fight must still go on.
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return std::mt19937(static_cast<uint32_t>(ticks));
    }
}

namespace {

// What the fight's rules take from outside them: chance, and the numbers the player types.
struct Fight_inputs {
    Chance chance;
    Number_reader numbers;
};

Fight_inputs inputs;

} // namespace

void draw_chance_from(Chance scripted) {
    inputs.chance = std::move(scripted);
}

bool random_success(float probability) {
    if (inputs.chance.success) {
        return inputs.chance.success(probability);
    }
    std::mt19937 generator = create_generator();
    // A chance past 0 or 1 is certain either way; the distribution itself only takes 0 to 1.
    std::bernoulli_distribution trial(std::clamp(static_cast<double>(probability), 0.0, 1.0));
    return trial(generator);
}

// Works on its own copy of the list; only the copy's length is read.
// cppcheck-suppress passedByValue
int32_t random_choice(std::vector<int32_t> list) { // NOLINT(performance-unnecessary-value-param)
    if (list.empty()) {
        return -1;
    }
    if (inputs.chance.choice) {
        return inputs.chance.choice(static_cast<int32_t>(list.size()));
    }
    std::mt19937 generator = create_generator();
    std::uniform_int_distribution<int> position(0, static_cast<int>(list.size()) - 1);
    return position(generator);
}

std::string float_text(float value) {
    // A fresh stream, so whatever was done to std::cout's format cannot change the sheets.
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string percent_text(float fraction) {
    return float_text(fraction * 100.0f) + "%";
}

std::string name_or_number(const std::vector<std::string>& names, long long index) {
    if (index >= 0 && static_cast<unsigned long long>(index) < names.size()) {
        return names[static_cast<size_t>(index)];
    }
    return std::to_string(index);
}

void print_stat_line(const std::string& label, float value, float maximum) {
    std::cout << label << float_text(value) << "/" << float_text(maximum) << std::endl;
}

void print_percent_line(const std::string& label, float fraction) {
    std::cout << label << percent_text(fraction) << std::endl;
}

namespace {

// Beyond this, input with no line break (/dev/zero) is not worth dropping to the end.
constexpr std::size_t longest_dropped_line = 1 << 20;

constexpr int no_byte = -1;

int peek_typed(bool wait) {
    const Typed_input& input = number_reader().input;
    return input.peek ? input.peek(wait) : no_byte;
}

void take_typed() {
    if (number_reader().input.take) {
        number_reader().input.take();
    }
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
Extraction extract_int(Number_reader& reader, int& value) {
    if (reader.word_read) {
        return NOTHING;
    }
    int c = peek_typed(true);
    while (is_space(c)) {
        take_typed();
        c = peek_typed(true);
    }
    if (c == no_byte) {
        return NOTHING;
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        take_typed();
        c = peek_typed(true);
    }
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool digits = false;
    for (; is_digit(c); c = peek_typed(true)) {
        digits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), limit + 1);
        take_typed();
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
// break that has not come may never come.
void drop_line_left_by_word(Number_reader& reader) {
    if (!reader.word_read) {
        return;
    }
    reader.word_read = false;
    for (std::size_t dropped = 0; dropped < longest_dropped_line; ++dropped) {
        const int c = peek_typed(false);
        if (c == no_byte) {
            return;
        }
        take_typed();
        if (c == '\n') {
            return;
        }
    }
}

} // namespace

Number_reader& number_reader() {
    return inputs.numbers;
}

void read_typed_from(Typed_input input) {
    number_reader() = Number_reader{std::move(input), false};
}

void read_again_for_a_new_fight() {
    Number_reader& reader = number_reader();
    if (reader.input.read_again && reader.input.read_again()) {
        reader.word_read = false;
    }
}

bool read_console_int(Console_read kind, int& value) {
    Number_reader& reader = number_reader();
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
