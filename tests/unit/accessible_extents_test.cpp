// Where a reader is told the window and what it shows are: the layout's units at the window's
// scale and place, from the screen's corner, the window's or a panel's.
#include <gtest/gtest.h>

#include "platform/window/accessibility/accessible_extents.h"

namespace {

// At 192 dpi: the window 2400 x 1200 at (100, 50) on the screen, the layout filling it.
const Window_place doubled{{100, 50}, {2400, 1200}, {0, 0}, 2.0f};
// A window resized to 900 x 700: the layout at 0.75, black above and below it.
const Window_place resized{{10, 20}, {900, 700}, {0, 125}, 0.75f};

const Rectangle play{500, 300, 200, 60}; // a button, a child of the frame
const Rectangle panel{800, 100, 300, 200};
const Rectangle bar{820, 160, 260, 20}; // a bar in that panel

void expect_extents(const Extents& got, const Extents& expected) {
    EXPECT_EQ(got.x, expected.x);
    EXPECT_EQ(got.y, expected.y);
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
}

} // namespace

TEST(Accessible_extents, The_frame_is_the_window_on_the_screen_or_at_its_own_corner) {
    expect_extents(window_extents(doubled, Extents_from::screen), {100, 50, 2400, 1200});
    expect_extents(window_extents(doubled, Extents_from::window), {0, 0, 2400, 1200});
    expect_extents(window_extents(doubled, Extents_from::parent), {0, 0, 2400, 1200});
}

TEST(Accessible_extents, A_node_is_where_the_layout_draws_it) {
    const struct {
        const char* name;
        const Window_place& place;
        Rectangle area;
        const Rectangle* outer;
        Extents_from from;
        Extents extents;
    } cases[] = {
        {"button on the screen",
         doubled,
         play,
         nullptr,
         Extents_from::screen,
         {1100, 650, 400, 120}},
        {"button in the window",
         doubled,
         play,
         nullptr,
         Extents_from::window,
         {1000, 600, 400, 120}},
        // The frame is the window: a child of the frame is measured from the window's corner.
        {"button in its parent",
         doubled,
         play,
         nullptr,
         Extents_from::parent,
         {1000, 600, 400, 120}},
        {"button in a resized window, on the screen",
         resized,
         play,
         nullptr,
         Extents_from::screen,
         {10 + 375, 20 + 125 + 225, 150, 45}},
        {"bar in the window", resized, bar, &panel, Extents_from::window, {615, 245, 195, 15}},
        // In its panel the black around the layout and the window's place play no part.
        {"bar in its panel", resized, bar, &panel, Extents_from::parent, {15, 45, 195, 15}},
        {"bar in its panel at 192 dpi",
         doubled,
         bar,
         &panel,
         Extents_from::parent,
         {40, 120, 520, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_extents(node_extents(c.place, c.area, c.outer, c.from), c.extents);
    }
}
