// Whether the game looks for a Wayland display: where WAYLAND_DISPLAY names one that libwayland
// would find, as its socket's absolute path or a name in an absolute runtime folder. Any other,
// as an X11 session reached by su or ssh may keep, leaves the game on X11.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/window/wayland/wayland_display.h"

namespace {

// Sets a variable of the environment for as long as it lives (nullopt: unset), then puts back
// what was there.
class Scoped_variable {
  public:
    Scoped_variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* was = std::getenv(name)) {
            was_ = was;
        }
        set(value);
    }
    ~Scoped_variable() { set(was_); }
    Scoped_variable(const Scoped_variable&) = delete;
    Scoped_variable& operator=(const Scoped_variable&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> was_;
};

} // namespace

TEST(Wayland_display, Named_only_where_libwayland_would_find_it) {
    const std::optional<std::string> none;
    const struct {
        std::optional<std::string> display;
        std::optional<std::string> runtime;
        bool named;
    } cases[] = {
        {"wayland-0", "/run/user/1000", true},
        {"/run/user/1000/wayland-0", none, true}, // its socket's path needs no runtime folder
        {"/tmp/wayland-1", "relative", true},
        {"wayland-0", none, false}, // no runtime folder to find the name in
        {"wayland-0", "", false},
        {"wayland-0", "run/user/1000", false}, // a relative runtime folder
        {none, "/run/user/1000", false},
        {"", "/run/user/1000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.value_or("(unset)") + " in " + c.runtime.value_or("(unset)"));
        const Scoped_variable display("WAYLAND_DISPLAY", c.display);
        const Scoped_variable runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(wayland_display_named(), c.named);
    }
}
