/*
 * Checks a stat bar from its figures to its pixels. create_bar turns a maximum, a value, a
 * relative centre and an area into a background, a fill and a caption; actualise_bar_progression
 * then follows a changed value, and draw_bar does the same before it draws. In the areas measured
 * here the background takes 90% of the width and 15% of the height, with the fill one pixel inside
 * it. Each test builds its own bars, and those that capture a frame unload its image.
 */
#include <string>

#include <gtest/gtest.h>

#include "frame_capture.h"
#include "ui_elements.h"

namespace {

void expect_rect(const Rectangle& got, const Rectangle& expected) {
    EXPECT_FLOAT_EQ(got.x, expected.x);
    EXPECT_FLOAT_EQ(got.y, expected.y);
    EXPECT_FLOAT_EQ(got.width, expected.width);
    EXPECT_FLOAT_EQ(got.height, expected.height);
}

TEST(Bar, Laid_out_inside_its_area) {
    const Bar bar = create_bar(HEALTH, 40, 20, {0.5f, 0.5f}, {0, 0, 300, 200});
    // Centred on (150, 100): 90% of 300 is 270, so x is 150 - 135 = 15, and 15% of 200 is 30, so y
    // is 100 - 15 = 85. The inner width is 268, of which 20/40 fills 134.
    expect_rect(bar.background, {15, 85, 270, 30});
    expect_rect(bar.fill, {16, 86, 134, 28});
    EXPECT_EQ(bar.text.content, "20/40");
    EXPECT_FLOAT_EQ(bar.text.font_size, 24);
    EXPECT_FLOAT_EQ(bar.text.spacing, 2);
    EXPECT_FLOAT_EQ(bar.text.position.y, 88);
    // "20/40" measures 72 pixels at font size 24.
    EXPECT_FLOAT_EQ(bar.text.position.x, 150 - 36);
    EXPECT_TRUE(same_color(bar.text.color, WHITE));
    EXPECT_TRUE(same_color(bar.color, RED));
    EXPECT_FLOAT_EQ(bar.max_value, 40);
    EXPECT_FLOAT_EQ(bar.value, 20);
}

// Plain integers are cast to Stats so that values such as -1 can be tried: they take the same
// yellow as TAME. type_color and a built bar must agree.
TEST(Bar, Fill_colour_of_each_stat) {
    const struct {
        int stat;
        Color color;
    } cases[] = {{HEALTH, RED}, {SHIELD, GRAY}, {SPEED, BLUE}, {TAME, YELLOW},
                 {3, YELLOW},   {4, YELLOW},    {-1, YELLOW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        EXPECT_TRUE(same_color(type_color(static_cast<Stats>(c.stat)), c.color));
        EXPECT_TRUE(same_color(
            create_bar(static_cast<Stats>(c.stat), 10, 5, {0.5f, 0.5f}, {0, 0, 100, 100}).color,
            c.color));
    }
}

// Only the caption cuts the figures to integers; the fill uses them whole. So 39.9 of 40 reads
// "39/40" but fills 39.9 / 40 * 268 = 267.33, a value of 60 runs past the frame to 402, and a
// negative one gives a negative width. A maximum of 0 gives width 0 whatever the value.
TEST(Bar, Caption_truncates_toward_zero_and_fill_is_not_clamped) {
    const struct {
        float max_value, value;
        std::string caption;
        float fill_width; // inner width 268
    } cases[] = {
        {40, 12.5f, "12/40", 83.75f},
        {40, 39.9f, "39/40", 267.33f},
        {40, 40, "40/40", 268},
        {40, 0, "0/40", 0},
        {40, 60, "60/40", 402},
        {40, -2.5f, "-2/40", -16.75f},
        {40, -0.5f, "0/40", -3.35f},
        {37.9f, 10, "10/37", 70.712f},
        {0, 7, "7/0", 0},
        {0, 0, "0/0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Bar built = create_bar(SHIELD, c.max_value, c.value, {0.5f, 0.5f}, {0, 0, 300, 200});
        EXPECT_EQ(built.text.content, c.caption);
        EXPECT_NEAR(built.fill.width, c.fill_width, 0.01f);

        // The same figures reached by an update of a bar built with another value.
        Bar updated = create_bar(SHIELD, c.max_value, 1234, {0.5f, 0.5f}, {0, 0, 300, 200});
        // 1234 differs from every value in the table, so this update can't be skipped as one with
        // an unchanged value is.
        actualise_bar_progression(updated, c.value);
        EXPECT_EQ(updated.text.content, c.caption);
        EXPECT_NEAR(updated.fill.width, c.fill_width, 0.01f);
        EXPECT_FLOAT_EQ(updated.value, c.value);
    }
}

TEST(Bar, Update_rebuilds_only_when_the_value_changes) {
    Bar bar = create_bar(SPEED, 40, 40, {0.5f, 0.5f}, {0, 0, 300, 200});
    const Vector2 first_position = bar.text.position;
    const Bar before = bar;

    bar.text.content = "untouched"; // would be overwritten by a rebuild
    actualise_bar_progression(bar, 40);
    EXPECT_EQ(bar.text.content, "untouched");
    EXPECT_FLOAT_EQ(bar.fill.width, before.fill.width);

    // The maximum is the one kept from creation: 5 of 40 fills 33.5 of the 268 pixels.
    actualise_bar_progression(bar, 5);
    EXPECT_EQ(bar.text.content, "5/40");
    EXPECT_FLOAT_EQ(bar.fill.width, 5.0f / 40.0f * 268.0f);
    // The shorter caption keeps the left edge of the first one.
    EXPECT_FLOAT_EQ(bar.text.position.x, first_position.x);
    EXPECT_FLOAT_EQ(bar.text.position.y, first_position.y);
    expect_rect(bar.background, before.background);
    EXPECT_FLOAT_EQ(bar.fill.x, before.fill.x);
    EXPECT_FLOAT_EQ(bar.fill.y, before.fill.y);
    EXPECT_FLOAT_EQ(bar.fill.height, before.fill.height);
    EXPECT_FLOAT_EQ(bar.max_value, 40);
}

// draw_bar stores the value it is given in the bar, so a caller needs no update of its own first.
TEST(Bar, Draw_updates_before_drawing) {
    Bar bar = create_bar(HEALTH, 40, 40, {0.5f, 0.5f}, {0, 0, 200, 200});
    Image frame = capture_frame([&] { draw_bar(bar, 10); });
    EXPECT_EQ(bar.text.content, "10/40");
    EXPECT_FLOAT_EQ(bar.value, 10);
    // Background (10, 85, 180, 30); the fill now covers a quarter of the inner 178 pixels.
    EXPECT_TRUE(same_color(GetImageColor(frame, 20, 90), RED));
    // The fill ends at 11 + 44.5 = 55.5, so x 20 is inside it and x 60 past it.
    EXPECT_TRUE(same_color(GetImageColor(frame, 60, 90), WHITE));
    UnloadImage(frame);
}

// Background (10, 85, 180, 30), fill from (11, 86); the caption sits in the middle third.
TEST(Bar, Full_bar_leaves_a_one_pixel_white_border) {
    Bar bar = create_bar(HEALTH, 40, 40, {0.5f, 0.5f}, {0, 0, 200, 200});
    Image frame = capture_frame([&] { draw_bar(bar, 40); });
    // These are the fill's 28 rows. On each, red must reach columns 11 and 188 and white hold 10
    // and 189, so a fill one pixel off at either side shows.
    for (int y = 86; y <= 113; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(same_color(GetImageColor(frame, 10, y), WHITE));
        EXPECT_TRUE(same_color(GetImageColor(frame, 11, y), RED));
        EXPECT_TRUE(same_color(GetImageColor(frame, 188, y), RED));
        EXPECT_TRUE(same_color(GetImageColor(frame, 189, y), WHITE));
        EXPECT_TRUE(same_color(GetImageColor(frame, 9, y), BLACK));
        EXPECT_TRUE(same_color(GetImageColor(frame, 190, y), BLACK));
    }
    // These columns keep clear of the caption in the middle.
    for (int x : {11, 40, 170, 188}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 85), WHITE));
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 86), RED));
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 113), RED));
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 114), WHITE));
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 84), BLACK));
        EXPECT_TRUE(same_color(GetImageColor(frame, x, 115), BLACK));
    }
    UnloadImage(frame);
}

// A value of 0 gives a fill of no width, so not even a sliver of SHIELD's gray may appear at the
// left edge.
TEST(Bar, Empty_bar_shows_only_frame_and_caption) {
    Bar bar = create_bar(SHIELD, 40, 0, {0.5f, 0.5f}, {0, 0, 200, 200});
    Image frame = capture_frame([&] { draw_bar(bar, 0); });
    int white = 0, other = 0;
    for (int y = 85; y < 115; ++y) {
        for (int x = 10; x < 190; ++x) {
            const Color c = GetImageColor(frame, x, y);
            same_color(c, WHITE) ? ++white : ++other;
            EXPECT_FALSE(same_color(c, GRAY)) << x << "," << y;
        }
    }
    EXPECT_EQ(white + other, 180 * 30);
    EXPECT_GT(white, 180 * 30 * 9 / 10); // only the caption's anti-aliasing is not white
    UnloadImage(frame);
}

} // namespace
