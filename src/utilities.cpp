// Chance draws and the console's number formats.
#include "utilities.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <sstream>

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

bool random_success(float probability) {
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
