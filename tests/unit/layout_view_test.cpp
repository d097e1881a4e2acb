// The layout's view in a window of any size: its scale and place, and presses mapped back
// through it (the drawing through it is a window test).
#include <gtest/gtest.h>

#include "platform/window/layout_view.h"
#include "raylib.h"

namespace {

TEST(Layout_view, Fits_the_largest_uniform_scale_centred_on_whole_pixels) {
    const struct {
        Vector2 pixels;
        float scale;
        Vector2 offset;
    } cases[] = {
        {{1200, 600}, 1.0f, {0, 0}},            // its own size
        {{2400, 1200}, 2.0f, {0, 0}},           // 192 dpi
        {{1600, 600}, 1.0f, {200, 0}},          // wider: black on both sides
        {{900, 700}, 0.75f, {0, 125}},          // taller: black above and below
        {{1280, 720}, 1280 / 1200.0f, {0, 40}}, // a full screen of another shape
        {{1201, 600}, 1.0f, {0, 0}},            // half a pixel to spare: not between two pixels
        {{600, 300}, 0.5f, {0, 0}},             // the least size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << " x " << c.pixels.y);
        const Layout_view view = fit_layout({1200, 600}, c.pixels);
        EXPECT_FLOAT_EQ(view.scale, c.scale);
        EXPECT_FLOAT_EQ(view.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(view.offset.y, c.offset.y);
    }
}

TEST(Layout_view, Shows_a_layout_of_no_size_or_in_no_window_as_it_is) {
    for (const auto& [layout, pixels] : {std::pair<Vector2, Vector2>{{0, 0}, {1200, 600}},
                                         std::pair<Vector2, Vector2>{{1200, 600}, {0, 0}}}) {
        const Layout_view view = fit_layout(layout, pixels);
        EXPECT_FLOAT_EQ(view.scale, 1.0f);
        EXPECT_FLOAT_EQ(view.offset.x, 0.0f);
        EXPECT_FLOAT_EQ(view.offset.y, 0.0f);
    }
}

TEST(Layout_view, Maps_a_pixel_back_to_the_layout_point_under_its_centre) {
    const Layout_view view = fit_layout({1200, 600}, {900, 700}); // 0.75, 125 px of black above
    const Vector2 play = layout_point(view, {450, 350});
    EXPECT_NEAR(play.x, 450.5f / 0.75f, 0.01f);
    EXPECT_NEAR(play.y, (350.5f - 125) / 0.75f, 0.01f);
    EXPECT_LT(layout_point(view, {450, 100}).y, 0); // in the black above: off the layout
}

} // namespace
