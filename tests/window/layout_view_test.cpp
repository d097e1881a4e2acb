// The layout's view drawn in a real window: a press taken exactly on the pixels drawn, its frame's
// pixels at the window's own, and below its size texts reduced as an area average (its scale and
// place are unit tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "colours.h"
#include "combat_interface.h"
#include "fight_fixture.h"
#include "frame_capture.h"
#include "main.h"
#include "platform/window/layout_view.h"
#include "raylib.h"
#include "ui_elements.h"

namespace {

// A press counts where the shape's pixels are drawn: every pixel of a real frame, drawn through
// views of scales that are not whole onto edges between pixels. Below scale 1 a reduced frame
// blends the edges: there a pixel of the shape's full colour counts and a black one does not.
TEST(Layout_view, Takes_a_press_exactly_on_the_pixels_drawn) {
    const struct {
        Vector2 layout;
        Rectangle shape;
    } cases[] = {
        {{800, 400}, {350, 175, 100, 50}},              // 1.5, as Play at 1800 x 900
        {{800, 400}, {350.2f, 175.1f, 99.9f, 49.7f}},   // 1.5, edges anywhere
        {{1000, 500}, {437.5f, 218.75f, 125, 62.5f}},   // 1.2
        {{1100, 550}, {481.3f, 240.6f, 137.5f, 68.8f}}, // 12 / 11
        {{1600, 800}, {700, 350, 200, 100}},            // 0.75, reduced
        {{2720, 1360}, {1190, 595, 340, 170}},          // 0.44, reduced, as under sway
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout.x << " x " << c.layout.y);
        const Layout_view view = fit_layout(c.layout, {1200, 600});
        Image frame = capture_frame([&] {
            begin_layout(view);
            DrawRectangleRec(c.shape, WHITE);
            end_layout();
        });
        int wrong = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Color drawn = GetImageColor(frame, x, y);
                const bool pressed = CheckCollisionPointRec(
                    layout_point(view, {static_cast<float>(x), static_cast<float>(y)}), c.shape);
                const bool full = same_color(drawn, WHITE);
                if ((full && !pressed) || (same_color(drawn, BLACK) && pressed) ||
                    (view.scale >= 1 && !full && pressed)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        UnloadImage(frame);
    }
}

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

// How much of pixel `at`'s extent lies between `from` and `to`.
float overlap(int at, float from, float to) {
    return std::max(0.0f, std::min(to, at + 1.0f) - std::max(from, static_cast<float>(at)));
}

// The pixel (x, y) of the frame `one_x` reduced to `size` as an area-averaging filter makes it:
// the mean of the area of `one_x` it covers, that area taken `rows` lower.
Color area_average(const Image& one_x, Vector2 size, int x, int y, int rows) {
    const float across = one_x.width / size.x;
    const float down = one_x.height / size.y;
    const float left = x * across;
    const float right = (x + 1) * across;
    const float top = y * down + rows;
    const float bottom = (y + 1) * down + rows;
    float sums[3] = {};
    float area = 0;
    for (int row = std::max(0, static_cast<int>(top));
         row < std::ceil(bottom) && row < one_x.height; ++row) {
        for (int column = static_cast<int>(left); column < std::ceil(right) && column < one_x.width;
             ++column) {
            const float weight = overlap(column, left, right) * overlap(row, top, bottom);
            const Color c = GetImageColor(one_x, column, row);
            sums[0] += weight * c.r;
            sums[1] += weight * c.g;
            sums[2] += weight * c.b;
            area += weight;
        }
    }
    const auto mean = [&](float sum) {
        return static_cast<unsigned char>(std::lround(area > 0 ? sum / area : 0));
    };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2]), 255};
}

bool near(Color a, Color b) {
    // A stroke that drops out, or one drawn whole where the average greys it, is further apart.
    constexpr int apart = 64;
    return std::abs(a.r - b.r) <= apart && std::abs(a.g - b.g) <= apart &&
           std::abs(a.b - b.b) <= apart;
}

// How many pixels of the layout drawn through the view of a window of `pixels` (at most the test
// window's) stand out from the layout drawn at its size and reduced by area averaging. A text
// placed on half a pixel may come out a row off in a frame drawn off the screen: a pixel near
// the reduction of the frame a row higher or lower stands out from none.
int pixels_apart_from_average(const std::function<void()>& draw, Vector2 pixels) {
    const auto through = [&](const Layout_view& view) {
        return capture_frame([&] {
            begin_layout(view);
            draw();
            end_layout();
        });
    };
    Image one_x = through(fit_layout({1200, 600}, {1200, 600}));
    const Layout_view view = fit_layout({1200, 600}, pixels);
    Image reduced = through(view);
    // The layout's drawn size, on whole pixels.
    const Vector2 size{std::round(1200 * view.scale), std::round(600 * view.scale)};
    int count = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            const Color got = GetImageColor(reduced, x + static_cast<int>(view.offset.x),
                                            y + static_cast<int>(view.offset.y));
            const bool alike = near(got, area_average(one_x, size, x, y, 0)) ||
                               near(got, area_average(one_x, size, x, y, -1)) ||
                               near(got, area_average(one_x, size, x, y, 1));
            count += alike ? 0 : 1;
        }
    }
    UnloadImage(one_x);
    UnloadImage(reduced);
    return count;
}

struct Reduced_view_test : Fight_test {};

// Smaller than its size, down to the least window and what sway tiles it at, the menu's captions
// and the panels' names and numbers are as an area-averaging reduction shows them.
TEST_F(Reduced_view_test, Shows_texts_as_an_area_average_of_the_layout) {
    const std::vector<float> screen = {1200, 600};
    std::vector<Button> buttons;
    create_menu(buttons, screen);
    std::vector<Ennemy_stats> panels;
    const auto positions = generate_enemies_positions(static_cast<int>(roster.size()));
    for (size_t i = 0; i < roster.size(); ++i) {
        panels.push_back(create_ennemy_stats(roster[i], positions[i], screen));
    }
    const auto draw_panels = [&] {
        for (size_t i = 0; i < panels.size(); ++i) {
            draw_ennemy_stats(panels[i], roster[i]);
        }
    };
    // sway's 529 x 871 is drawn at the scale of 529 x 300.
    // The frame drawn off the screen at its size may also sample a glyph's rows a little
    // otherwise than the screen does, a pixel here and there: far fewer than a stroke dropped in
    // each caption, which drawn straight at these sizes sets over a hundred apart.
    constexpr int few = 50;
    for (const Vector2 pixels : {Vector2{1000, 500}, {750, 375}, {600, 300}, {529, 300}}) {
        SCOPED_TRACE(testing::Message() << pixels.x << " x " << pixels.y);
        EXPECT_LT(pixels_apart_from_average([&] { draw_buttons(buttons); }, pixels), few);
        EXPECT_LT(pixels_apart_from_average(draw_panels, pixels), few);
    }
}

} // namespace
