// Standard output in a browser tab: the fight's text goes to the page's terminal, byte for byte.
#include "platform/console/console_output.h"

#include <array>
#include <iostream>
#include <streambuf>

#include "platform/browser/page.h"

namespace {

// Kept until a line ends, a read begins or the buffer fills: a prompt without its line break is
// shown before the read that waits for its answer.
struct Terminal_buffer : std::streambuf {
    std::array<char, 4096> buffer{};

    Terminal_buffer() { setp(buffer.data(), buffer.data() + buffer.size()); }

  protected:
    int_type overflow(int_type c) override {
        write_out();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        write_out();
        return 0;
    }

  private:
    void write_out() {
        if (pptr() > pbase()) {
            write_to_terminal(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        }
        setp(buffer.data(), buffer.data() + buffer.size());
    }
};

} // namespace

// A page has no descriptors to keep open.
void keep_standard_streams_open() {}

void use_console_output(const char* /*name*/) {
    // Made once and never destroyed: std::cout is flushed once more after every static is gone.
    static auto* const buffer = new Terminal_buffer;
    std::cout.rdbuf(buffer);
}
