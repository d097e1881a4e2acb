// Standard streams and standard output's failed-write rule.
#pragma once
// Standard streams as the fight needs them: descriptors 0 to 2 always open, and standard output
// written straight to descriptor 1, where a failed write ends the game.

// Descriptors 0, 1 and 2 open, on /dev/null where one was closed, so that the display connection
// never takes one of them and the fight's text never goes into it.
void keep_standard_streams_open();

// std::cout writes descriptor 1 itself from now on, flushed at every line of the fight, before
// every read and at exit. A write that fails ends the game: one line on standard error, named
// after the game, what the console's waits close first (the window), status 1.
void use_console_output(const char* name);
