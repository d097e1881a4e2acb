// The command line.
#pragma once
// The game's command line: --help and --version, and a refusal of anything else.

// The program's name, as its usage line gives it: the one every diagnostic begins with.
extern const char* const program_name;

// The exit status for a command line that asks for something other than the game (its help, its
// version, or an argument it does not take), having answered it; -1 when the game should run.
int handle_command_line(int argc, const char* const* argv);
