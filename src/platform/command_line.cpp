// The command line: its help, its version, and the message for what it does not take.
#include "platform/command_line.h"

#include <cstdio>
#include <iostream>
#include <string>

#ifndef QUORVEL_VERSION
// Answers the command line before the game starts and tells the caller whether to go on. With no
// argument the result is -1, meaning no exit status; a lone help or version option prints to
// standard output and gives 0. Anything else is refused on standard error with the usage line and
// gives 2.
#define QUORVEL_VERSION "unknown"
#endif

namespace {

const char* const usage_line = "Usage: combat_quorvel [-h | --help | -V | --version]\n";

const char* const help_text =
    "Combat Quorvel: a turn-based fight of one mage against three enemies.\n"
    "\n"
    "Click Play in the game's window: the fight is then played on this terminal.\n"
    "At your turn, type a number and press Enter:\n"
    "  1  show your spell book (this spends your turn)\n"
    "  2  cast a spell: type its combination of direction codes\n"
    "  3  try to escape\n"
    "  any other number ends the fight.\n"
    "Direction codes: 0 up, 1 right, 2 down, 3 left, as whole numbers separated by\n"
    "spaces or line breaks; 9 closes a combination that begins a longer one.\n"
    "A spell aimed at one enemy then asks for its number in the list, counted from 0.\n"
    "\n"
    "To quit, click Quit, press Escape in the window or close it.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

} // namespace

int handle_command_line(int argc, const char* const* argv) {
    if (argc <= 1) {
        return -1;
    }
    const std::string option = argv[1];
    const bool help = option == "--help" || option == "-h";
    const bool version = option == "--version" || option == "-V";
    if (argc == 2 && help) {
        std::cout << help_text << std::flush;
        return 0;
    }
    if (argc == 2 && version) {
        // The version joins its neighbours as adjacent string literals, so the macro must expand
        // to a quoted string.
        std::cout << "Combat Quorvel " QUORVEL_VERSION "\n" << std::flush;
        return 0;
    }
    // Name the first argument that is not taken.
    const bool extra = help || version;
    // A known option gets this far only when argc is above 2, so argv[2] exists: "--help foo"
    // names foo, while "foo --help" names foo as argv[1].
    const std::string refused = extra ? argv[2] : option;
    // A lone "-" counts as an argument, "-x" as an option; after a known option, even "-x" is
    // reported as an unexpected argument.
    const bool looks_like_option = !extra && refused.size() > 1 && refused[0] == '-';
    std::fprintf(stderr, "combat_quorvel: %s '%s'\n%s",
                 looks_like_option ? "unknown option" : "unexpected argument", refused.c_str(),
                 usage_line);
    return 2;
}
