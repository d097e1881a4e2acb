// The command line: its help, its version, and the message for what it does not take.
#include "platform/console/command_line.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "rules_text.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "unknown"
#endif

const char* const program_name = "combat_quorvel";

namespace {

const char* const usage_options = "[-h | --help | -V | --version]";

// The help: the game in one line, its rules, and its options. The rules are data/rules.txt's,
// made into rules_text by the build, so that the help, the manual page and the README agree.
const char* const help_head =
    "Combat Quorvel: a turn-based fight of one mage against three enemies.\n"
    "\n";
const char* const help_options = "\n"
                                 "Options:\n"
                                 "  -h, --help     show this help and exit\n"
                                 "  -V, --version  show the version and exit\n";

// Refuses the command line with one line on standard error, then the usage line: status 2.
int refuse(const std::string& why) {
    std::fprintf(stderr, "%s: %s\nUsage: %s %s\n", program_name, why.c_str(), program_name,
                 usage_options);
    return 2;
}

std::string quoted(const std::string& argument) {
    return "'" + argument + "'";
}

} // namespace

int handle_command_line(int argc, const char* const* argv) {
    std::string option; // the one option taken, if any
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!options_ended && argument == "--") {
            options_ended = true;
            continue;
        }
        const bool known =
            argument == "--help" || argument == "-h" || argument == "--version" || argument == "-V";
        const bool option_like = argument.size() > 1 && argument[0] == '-';
        if (options_ended || !(known || option_like)) {
            return refuse("unexpected argument " + quoted(argument));
        }
        if (!known) {
            return refuse("unknown option " + quoted(argument));
        }
        if (!option.empty()) {
            return refuse("one option at a time: " + quoted(option) + " and " + quoted(argument));
        }
        option = argument;
    }
    if (option == "--help" || option == "-h") {
        std::cout << help_head << rules_text << help_options << std::flush;
        return 0;
    }
    if (option == "--version" || option == "-V") {
        std::cout << "Combat Quorvel " QUORVEL_VERSION "\n" << std::flush;
        return 0;
    }
    return -1;
}
