// The monitor a window belongs on, its share of the work area, and a window moved into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/monitors.h"

namespace {

// One 3840 x 1080 screen split into two monitors, as `xrandr --setmonitor` splits it.
const std::vector<Window_rect> two_side_by_side{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};

// Written as "1920,30 1920x1050", so a failed comparison shows both rectangles in readable form.
std::string text(const Window_rect& rect) {
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

} // namespace

// The choice goes by the shared area. The window at x 1600 ends at 2086, with 320 columns on the
// left monitor and 166 on the right, so the left wins; at x 1800 it is 120 against 366. Equal
// halves go to the earlier monitor in the list. A pointer is a rectangle of one pixel, and column
// 1920 already belongs to the right monitor.
TEST(Monitors, The_one_that_holds_most_of_a_window_or_a_point) {
    struct Case {
        const char* name;
        std::vector<Window_rect> monitors;
        Window_rect rect;
        // An index into `monitors`, or -1 when the rectangle overlaps none of them.
        int monitor;
    };
    const std::vector<Case> cases{
        {"a terminal on the right one", two_side_by_side, {2000, 100, 486, 341}, 1},
        {"mostly on the left one", two_side_by_side, {1600, 0, 486, 341}, 0},
        {"mostly on the right one", two_side_by_side, {1800, 0, 486, 341}, 1},
        {"across the gap by halves: the first", two_side_by_side, {1320, 240, 1200, 600}, 0},
        {"the pointer on the right one's first column", two_side_by_side, {1920, 5, 1, 1}, 1},
        {"the pointer on the left one's last column", two_side_by_side, {1919, 5, 1, 1}, 0},
        {"off every monitor", two_side_by_side, {4000, 0, 100, 100}, -1},
        {"a monitor of the screen's top right beside a taller one",
         {{0, 0, 1920, 1200}, {1920, 0, 1280, 1024}},
         {3000, 900, 400, 400},
         1},
        {"no monitor at all", {}, {0, 0, 100, 100}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monitor_holding(c.monitors, c.rect), c.monitor) << c.name;
    }
}

// The result is the overlap of the two rectangles: a work area starting at y 30 leaves 1050 of the
// monitor's 1080 rows. Where they merely touch, as in the last case, the whole monitor is used
// instead of an empty room.
TEST(Monitors, The_work_area_on_one_monitor) {
    struct Case {
        const char* name;
        Window_rect monitor;
        Window_rect work_area;
        Window_rect room;
    };
    const std::vector<Case> cases{
        {"a panel along the top of the whole screen",
         {1920, 0, 1920, 1080},
         {0, 30, 3840, 1050},
         {1920, 30, 1920, 1050}},
        {"no panels", {0, 0, 1920, 1080}, {0, 0, 3840, 1080}, {0, 0, 1920, 1080}},
        {"a work area of one monitor alone, seen from the other",
         {1920, 0, 1920, 1080},
         {0, 0, 1920, 1080},
         {1920, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(monitor_work_area(c.monitor, c.work_area)), text(c.room)) << c.name;
    }
}

TEST(Monitors, A_window_across_two_monitors_is_centred_on_the_one_meant) {
    const Window_rect right{1920, 0, 1920, 1080};
    // Centred across: 1920 + (1920 - 1200) / 2 = 2280. Down, (1080 - 600) / 2 = 240, which is
    // where it already was.
    EXPECT_EQ(text(kept_in_room({1320, 240, 1200, 600}, right)), text({2280, 240, 1200, 600}));
    // One already in the room stays where the player or the window manager put it.
    EXPECT_EQ(text(kept_in_room({1930, 10, 1200, 600}, right)), text({1930, 10, 1200, 600}));
}
