// The layout's view drawn in a real window: its frame's pixels at the window's own (its scale and
// place are unit tests).
#include <gtest/gtest.h>

#include "colours.h"
#include "frame_capture.h"
#include "platform/window/layout_view.h"
#include "raylib.h"

namespace {

// The test window is 1200 x 600: a layout of 2400 x 1200 is drawn at half its size, and one of
// 1200 x 1200 in the middle half, black on both sides.
TEST(Layout_view, Draws_through_the_view_at_the_window_pixels) {
    const Layout_view view = fit_layout({1200, 1200}, {1200, 600});
    Image frame = capture_frame([&] {
        begin_layout(view);
        DrawRectangle(0, 0, 1200, 1200, WHITE);
        end_layout();
    });
    EXPECT_TRUE(same_color(GetImageColor(frame, 299, 300), BLACK));
    EXPECT_TRUE(same_color(GetImageColor(frame, 300, 300), WHITE));
    EXPECT_TRUE(same_color(GetImageColor(frame, 899, 599), WHITE));
    EXPECT_TRUE(same_color(GetImageColor(frame, 900, 300), BLACK));
    UnloadImage(frame);
}

} // namespace
