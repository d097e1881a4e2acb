// The random device in a browser tab: every token names the page's cryptographic source.
// Emscripten's C++ library knows the token "/dev/urandom" alone and throws at any other, and the
// game's "default" would then end the game (a page has no exceptions): these definitions take
// the place of the library's, and each draw comes from getentropy, which is the browser's
// crypto.getRandomValues.
#include <random>
#include <string>
#include <system_error>

#include <cerrno>
#include <unistd.h>

namespace std {

random_device::random_device(const string& /*token*/) {}

// The library declares it, out of line.
// NOLINTNEXTLINE(performance-trivially-destructible)
random_device::~random_device() = default;

random_device::result_type random_device::operator()() {
    result_type value = 0;
    // A browser without a cryptographic source cannot play: no draw may be made up.
    if (getentropy(&value, sizeof value) != 0) {
        __throw_system_error(errno, "the page has no cryptographic random source");
    }
    return value;
}

// A member, as the library declares it.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
double random_device::entropy() const noexcept {
    return 0;
}

} // namespace std
