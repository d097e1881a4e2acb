// The window's size and place in the work area: the size wanted where it fits, else the largest
// of the layout's shape, never under the least; centred when resized, at the corner when too
// large even so.
#include <gtest/gtest.h>

#include "platform/window/window_fit.h"

namespace {

const Window_sizes sizes{{1200, 600}, {600, 300}};

// A work area at (x, y) of that size, in a frame as openbox draws it: 1 pixel on the sides and
// below, a 20 pixel title bar above.
Window_room room_of(int x, int y, int width, int height) {
    return {x + 1, y + 20, Vector2{static_cast<float>(width - 2), static_cast<float>(height - 21)}};
}

} // namespace

TEST(Window_fit, Takes_the_size_wanted_or_the_largest_that_fits) {
    const struct {
        const char* name;
        Vector2 wanted;
        Window_room room;
        Vector2 now;
        Window_fit fit;
    } cases[] = {
        {"its own size on a large screen: left where it is",
         {1200, 600},
         room_of(0, 0, 1920, 1080),
         {1200, 600},
         {{1200, 600}, false, false, 0, 0}},
        {"a larger scale that fits: centred in the room",
         {1800, 900},
         room_of(0, 0, 1920, 1080),
         {1200, 600},
         {{1800, 900}, true, true, 1 + 59, 20 + 79}},
        {"exactly the room's size",
         {1200, 600},
         room_of(0, 0, 1202, 621),
         {600, 300},
         {{1200, 600}, true, true, 1, 20}},
        {"too wide: as wide as the room, centred",
         {2400, 1200},
         room_of(0, 0, 902, 821),
         {2400, 1200},
         {{900, 450}, true, true, 1, 20 + 175}},
        {"too tall: as tall as the room",
         {2400, 1200},
         room_of(0, 0, 1902, 471),
         {2400, 1200},
         {{900, 450}, true, true, 1 + 500, 20}},
        {"a work area beside a panel: placed within it",
         {2400, 1200},
         room_of(64, 32, 902, 821),
         {1200, 600},
         {{900, 450}, true, true, 64 + 1, 32 + 20 + 175}},
        {"already the largest that fits: left where it is",
         {2400, 1200},
         room_of(0, 0, 902, 821),
         {900, 450},
         {{900, 450}, false, false, 0, 0}},
        {"no room even for the least size: at the corner, title bar on the screen",
         {1200, 600},
         room_of(0, 0, 320, 240),
         {1200, 600},
         {{600, 300}, true, true, 1, 20}},
        {"at the least size already, still too large: kept at the corner",
         {1200, 600},
         room_of(10, 0, 320, 240),
         {600, 300},
         {{600, 300}, false, true, 11, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window_fit fit = fit_window(sizes, c.wanted, c.room, c.now);
        EXPECT_FLOAT_EQ(fit.size.x, c.fit.size.x);
        EXPECT_FLOAT_EQ(fit.size.y, c.fit.size.y);
        EXPECT_EQ(fit.resized, c.fit.resized);
        EXPECT_EQ(fit.moved, c.fit.moved);
        if (c.fit.moved) {
            EXPECT_EQ(fit.left, c.fit.left);
            EXPECT_EQ(fit.top, c.fit.top);
        }
    }
}

TEST(Window_fit, The_layout_at_the_desktop_dpi_in_whole_pixels) {
    const struct {
        float dpi;
        Vector2 size;
    } cases[] = {{96, {1200, 600}},  {144, {1800, 900}}, {192, {2400, 1200}},
                 {120, {1500, 750}}, {100, {1250, 625}}, {97, {1213, 606}}};
    for (const auto& c : cases) {
        const Vector2 size = layout_at_dpi(sizes.layout, c.dpi);
        EXPECT_FLOAT_EQ(size.x, c.size.x) << c.dpi;
        EXPECT_FLOAT_EQ(size.y, c.size.y) << c.dpi;
    }
}
