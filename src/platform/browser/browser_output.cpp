// Standard output in a browser tab: the fight's text goes to the page's terminal, byte for byte.
#include "platform/console/console_output.h"

#include <iostream>

#include "platform/browser/page.h"
#include "platform/console/output_buffer.h"

// A page has no descriptors to keep open.
void keep_standard_streams_open() {}

void use_console_output(const char* /*name*/) {
    // Made once and never destroyed: std::cout is flushed once more after every static is gone.
    // A prompt without its line break is shown before the read that waits for its answer, which
    // flushes first.
    static auto* const buffer = new Output_buffer(write_to_terminal);
    std::cout.rdbuf(buffer);
}
