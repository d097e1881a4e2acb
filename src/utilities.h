// Chance draws and the helpers every console screen shares.
#pragma once

#include <cstdint>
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
