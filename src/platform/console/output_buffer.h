// Standard output's buffer, whatever takes what it holds.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

// Hands what it holds to `write` when a line ends (std::endl), at a flush, and when it is full:
// descriptor 1 on the desktop, the page's terminal in a browser tab.
class Output_buffer : public std::streambuf {
  public:
    using Write = void (*)(const char* bytes, std::size_t count);

    explicit Output_buffer(Write write) : hand_on(write) { reset(); }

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
    void reset() { setp(held.data(), held.data() + held.size()); }
    void write_out() {
        if (pptr() > pbase()) {
            hand_on(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        }
        reset();
    }

    std::array<char, 4096> held{};
    Write hand_on;
};
