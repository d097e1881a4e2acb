/*
 * Checks the menu from layout to pixels: create_menu adds Play, Options and Quit to a list, sized
 * as fractions of the screen, draw_buttons shows them, moved_focus picks the button a key leads to
 * and draw_menu_focus rings it. The focus is an index into that list, -1 for none. The layout
 * tests read the buttons' fields, while the drawing tests probe a captured frame at points worked
 * out from the same rectangles, so a change of layout needs new points too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame_capture.h"
#include "main.h"
#include "ui_elements.h"

namespace {

// What a test expects of one button; caption_position is the caption's top left corner, not its
// centre.
struct Expected_button {
    std::string caption;
    Rectangle rect;
    Color fill;
    Color caption_color;
    float font_size;
    Vector2 caption_position;
};

void expect_button(const Button& button, const Expected_button& expected) {
    SCOPED_TRACE(expected.caption);
    EXPECT_FLOAT_EQ(button.rect.x, expected.rect.x);
    EXPECT_FLOAT_EQ(button.rect.y, expected.rect.y);
    EXPECT_FLOAT_EQ(button.rect.width, expected.rect.width);
    EXPECT_FLOAT_EQ(button.rect.height, expected.rect.height);
    EXPECT_TRUE(same_color(button.color, expected.fill));
    EXPECT_EQ(button.text.content, expected.caption);
    EXPECT_TRUE(same_color(button.text.color, expected.caption_color));
    EXPECT_FLOAT_EQ(button.text.font_size, expected.font_size);
    EXPECT_FLOAT_EQ(button.text.spacing, 2.0f);
    EXPECT_FLOAT_EQ(button.text.position.x, expected.caption_position.x);
    EXPECT_FLOAT_EQ(button.text.position.y, expected.caption_position.y);
    // raylib's Font is a plain struct without a comparison, so its texture's id stands for it.
    EXPECT_EQ(button.text.font.texture.id, GetFontDefault().texture.id);
}

// Measured with raylib's default font: "Play" at 25 is 51 pixels wide (odd), "Options" at 20 is
// 74 and "Quit" at 20 is 38.
TEST(Menu, Lays_out_three_buttons_at_1200x600) {
    std::vector<Button> buttons;
    create_menu(buttons, {1200.0f, 600.0f});
    ASSERT_EQ(buttons.size(), 3u);
    // Play takes 12.5% of each side of the screen, 150 x 75. Its caption starts at 600 - 25 = 575,
    // half of 51 being cut to 25, and at 300 - 12.5 = 287.5.
    expect_button(buttons[0], {"Play", {525, 262.5f, 150, 75}, BLUE, BLACK, 25, {575, 287.5f}});
    // Options and Quit are half as large, centred 60% and 70% down the screen: 360 - 18.75 =
    // 341.25 and 420 - 18.75 = 401.25.
    expect_button(buttons[1],
                  {"Options", {562.5f, 341.25f, 75, 37.5f}, GRAY, BLACK, 20, {563, 350}});
    expect_button(buttons[2], {"Quit", {562.5f, 401.25f, 75, 37.5f}, RED, WHITE, 20, {581, 410}});
}

// The rectangles shrink with the screen but the font sizes don't. The caption of Options, still 74
// pixels wide, starts at 400 - 37 = 363, left of its button at 375.
TEST(Menu, Scales_with_another_screen_size) {
    std::vector<Button> buttons;
    create_menu(buttons, {800.0f, 400.0f});
    ASSERT_EQ(buttons.size(), 3u);
    expect_button(buttons[0], {"Play", {350, 175, 100, 50}, BLUE, BLACK, 25, {375, 187.5f}});
    expect_button(buttons[1], {"Options", {375, 227.5f, 50, 25}, GRAY, BLACK, 20, {363, 230}});
    expect_button(buttons[2], {"Quit", {375, 267.5f, 50, 25}, RED, WHITE, 20, {381, 270}});
}

// The list isn't emptied first, so a caller that lays the menu out again must clear it or get each
// button twice.
TEST(Menu, Appends_without_clearing) {
    std::vector<Button> buttons;
    create_menu(buttons, {1200.0f, 600.0f});
    create_menu(buttons, {1200.0f, 600.0f});
    EXPECT_EQ(buttons.size(), 6u);
}

TEST(Button_size, Classes_and_out_of_range_values) {
    const std::vector<float> screen = {1200.0f, 600.0f};
    struct Case {
        int size;
        float width, height, font_size;
    };
    // LARGE is 1/8 of each side of the screen, MEDIUM 1/16 and SMALL 1/32. Values outside the
    // classes, such as -1 and 1000, get SMALL's size and its font size of 15.
    const Case cases[] = {{SMALL, 37.5f, 18.75f, 15}, {MEDIUM, 75, 37.5f, 20},
                          {LARGE, 150, 75, 25},       {3, 37.5f, 18.75f, 15},
                          {-1, 37.5f, 18.75f, 15},    {1000, 37.5f, 18.75f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto size = static_cast<Button_sizes>(c.size);
        const std::vector<float> dimensions = button_size(size, screen);
        ASSERT_EQ(dimensions.size(), 2u);
        EXPECT_FLOAT_EQ(dimensions[0], c.width);
        EXPECT_FLOAT_EQ(dimensions[1], c.height);
        EXPECT_FLOAT_EQ(text_size(size), c.font_size);
    }
}

// One number serves as type and size, so a single button shows both fallbacks: the red fill and
// white caption that Quit has, and the small size, 1200 / 32 = 37.5 wide.
TEST(Create_button, Out_of_range_type_is_red_and_out_of_range_size_is_small) {
    for (int type : {3, -7, 42}) {
        SCOPED_TRACE(type);
        const Button button =
            create_button(static_cast<Button_types>(type), static_cast<Button_sizes>(type),
                          {0.5f, 0.5f}, "", {1200.0f, 600.0f});
        EXPECT_TRUE(same_color(button.color, RED));
        EXPECT_TRUE(same_color(button.text.color, WHITE));
        EXPECT_FLOAT_EQ(button.rect.width, 37.5f);
        EXPECT_FLOAT_EQ(button.text.font_size, 15.0f);
    }
}

TEST(Create_button, Caption_placement) {
    struct Case {
        std::string caption;
        float expected_x; // centre at x 600
    };
    // "i" at 15 measures 1, "Il" measures 8, "Coindithaï" 69: halved as integers.
    const Case cases[] = {{"", 600}, {"i", 600}, {"Il", 596}, {"Coindithaï", 566}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const Button button =
            create_button(GRAY_BUTTON, SMALL, {0.5f, 0.5f}, c.caption, {1200.0f, 600.0f});
        EXPECT_FLOAT_EQ(button.text.position.x, c.expected_x);
        // The height depends on the font size alone, half of 15 above the centre, so it is the
        // same for each caption, even an empty one.
        EXPECT_FLOAT_EQ(button.text.position.y, 300.0f - 7.5f);
    }
}

// A caption is neither shrunk nor shifted to fit: it may start left of its button and end right of
// it.
TEST(Create_button, Wide_caption_overflows_both_sides_still_centred) {
    const std::string caption = "A caption far wider than a small button";
    const Button button = create_button(BLUE_BUTTON, SMALL, {0.5f, 0.5f}, caption, {1200, 600});
    const int width = MeasureText(caption.c_str(), 15);
    // The caption must really be wider than the button, or the checks below would not be about
    // overflow.
    ASSERT_GT(static_cast<float>(width), button.rect.width);
    EXPECT_LT(button.text.position.x, button.rect.x);
    EXPECT_GT(button.text.position.x + static_cast<float>(width),
              button.rect.x + button.rect.width);
}

TEST(Draw_buttons, Frame_shows_each_button_in_its_colour_on_black) {
    std::vector<Button> buttons;
    create_menu(buttons, {1200.0f, 600.0f});
    const std::vector<Button> before = buttons;
    Image frame = capture_frame([&] { draw_buttons(buttons); });
    // The probes are window pixels, which fit the layout only in a frame of this size.
    ASSERT_EQ(frame.width, 1200);
    ASSERT_EQ(frame.height, 600);
    struct Probe {
        int x, y;
        Color color;
    };
    // Corners just inside each rectangle, and just outside them.
    const Probe probes[] = {{526, 264, BLUE},  {673, 336, BLUE},  {524, 264, BLACK},
                            {676, 300, BLACK}, {564, 343, GRAY},  {635, 377, GRAY},
                            {561, 343, BLACK}, {564, 340, BLACK}, {564, 403, RED},
                            {635, 437, RED},   {561, 403, BLACK}, {600, 439, BLACK},
                            {10, 10, BLACK},   {1190, 590, BLACK}};
    // Some edges cut through a pixel, as Play's top does at 262.5, and the probes avoid those
    // pixels: 264 is wholly inside.
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(same_color(GetImageColor(frame, p.x, p.y), p.color));
    }
    // Each caption puts its own colour inside its button.
    int black_in_play = 0, white_in_quit = 0;
    // The box of Play's caption, 51 pixels wide from x 575 and 25 high from y 287.5; Quit's,
    // below, is 38 by 20 from (581, 410).
    for (int y = 287; y < 313; ++y) {
        for (int x = 575; x < 626; ++x) {
            black_in_play += same_color(GetImageColor(frame, x, y), BLACK);
        }
    }
    for (int y = 410; y < 430; ++y) {
        for (int x = 581; x < 619; ++x) {
            white_in_quit += same_color(GetImageColor(frame, x, y), WHITE);
        }
    }
    EXPECT_GT(black_in_play, 50);
    EXPECT_GT(white_in_quit, 50);
    UnloadImage(frame);
    ASSERT_EQ(buttons.size(), before.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].text.content, before[i].text.content);
        EXPECT_FLOAT_EQ(buttons[i].rect.x, before[i].rect.x);
    }
}

TEST(Draw_buttons, Empty_list_draws_nothing) {
    Image frame = capture_frame([] { draw_buttons({}); });
    bool all_black = true;
    // A button is far larger than the steps of 3 pixels, so none slips between the samples; both
    // loops stop at the first that isn't black.
    for (int y = 0; y < frame.height && all_black; y += 3) {
        for (int x = 0; x < frame.width && all_black; x += 3) {
            all_black = same_color(GetImageColor(frame, x, y), BLACK);
        }
    }
    EXPECT_TRUE(all_black);
    UnloadImage(frame);
}

// Keys move the focus round the three buttons; the first key gives it.
TEST(Menu_focus, Moves_with_tab_and_the_arrows_round_the_ends) {
    const struct {
        int focused;
        int key;
        bool shifted;
        int moved;
    } cases[] = {
        {-1, KEY_TAB, false, 0}, {-1, KEY_TAB, true, 2},     {-1, KEY_DOWN, false, 0},
        {-1, KEY_UP, false, 2},  {-1, KEY_ENTER, false, -1}, {0, KEY_TAB, false, 1},
        {2, KEY_TAB, false, 0},  {0, KEY_TAB, true, 2},      {1, KEY_LEFT, false, 0},
        {1, KEY_RIGHT, true, 2}, {1, KEY_A, false, 1},       {2, KEY_SPACE, false, 2},
    };
    // From -1 a forward key leads to 0 and a backward one to 2, the last of three. Shift turns Tab
    // backward but not the arrows (Right with Shift still goes from 1 to 2), and Enter, Space and
    // A leave the focus where it is.
    for (const auto& c : cases) {
        EXPECT_EQ(moved_focus(c.focused, c.key, c.shifted, 3), c.moved)
            << c.focused << " key " << c.key << (c.shifted ? " shifted" : "");
    }
}

// A ring just around the focused button, in no other button; none before a key is used.
TEST(Menu_focus, Ring_around_the_focused_button_only) {
    std::vector<Button> buttons;
    create_menu(buttons, {1200.0f, 600.0f});
    // The points probed for white lie outside the buttons, on ground that is black without a ring.
    const auto white_at = [](const Image& frame, int x, int y) {
        return same_color(GetImageColor(frame, x, y), WHITE);
    };
    Image unfocused = capture_frame([&] {
        draw_buttons(buttons);
        draw_menu_focus(buttons, Menu_focus{});
    });
    Image on_play = capture_frame([&] {
        draw_buttons(buttons);
        draw_menu_focus(buttons, Menu_focus{0});
    });
    Image on_quit = capture_frame([&] {
        draw_buttons(buttons);
        draw_menu_focus(buttons, Menu_focus{2});
    });
    // Play spans 525 to 675 by 262.5 to 337.5; Quit 562.5 to 637.5 by 401.25 to 438.75.
    EXPECT_FALSE(white_at(unfocused, 600, 260));
    EXPECT_TRUE(white_at(on_play, 600, 260));
    EXPECT_TRUE(white_at(on_play, 522, 300));
    // Between Play's bottom at 337.5 and Options' top at 341.25 the ring has 3.75 pixels to fit
    // in; the probe at y 343 checks that it doesn't run over.
    EXPECT_TRUE(white_at(on_play, 600, 339));
    EXPECT_FALSE(white_at(on_play, 600, 399));
    EXPECT_TRUE(same_color(GetImageColor(on_play, 600, 343), GRAY)); // Options untouched
    EXPECT_TRUE(white_at(on_quit, 600, 399));
    EXPECT_FALSE(white_at(on_quit, 600, 260));
    UnloadImage(unfocused);
    UnloadImage(on_play);
    UnloadImage(on_quit);
}

} // namespace
