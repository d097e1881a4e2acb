// The game's icon is drawn in code at any size: transparent corners, the blue frame, the black
// field and the crystal where the picture puts them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "colours.h"
#include "platform/window/icon.h"
#include "raylib.h"

namespace {

Color pixel(const Image& image, float x_units, float y_units) {
    const auto at = [&image](float units) {
        return static_cast<int>(units * image.width / 256.0f);
    };
    return GetImageColor(image, at(x_units), at(y_units));
}

void expect_colour(Color got, Color expected, int size, const char* where) {
    EXPECT_TRUE(same_color(got, expected))
        << where << " at size " << size << ": got " << color_text(got);
}

} // namespace

TEST(Game_icon, Is_the_same_picture_at_every_size) {
    for (const int size : {32, 64, 128, 256}) {
        Image icon = create_game_icon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8); // what a window icon needs
        expect_colour(pixel(icon, 1, 1), BLANK, size, "corner");
        expect_colour(pixel(icon, 128, 12), BLUE, size, "frame");
        expect_colour(pixel(icon, 40, 60), BLACK, size, "field");
        expect_colour(pixel(icon, 128, 88), BLUE, size, "crystal");
        expect_colour(pixel(icon, 128, 200), GRAY, size, "staff");
        expect_colour(pixel(icon, 60, 168), YELLOW, size, "fire ball's heart");
        UnloadImage(icon);
    }
}

// The scalable icon is written from the same shapes: one element each, in the same order and
// colours, on the 256-unit grid.
TEST(Game_icon, Scalable_picture_has_the_same_shapes) {
    const std::string svg = game_icon_svg();
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    std::vector<std::string> elements;
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);) {
        for (const char* kind : {"  <rect ", "  <polygon ", "  <circle "}) {
            if (line.rfind(kind, 0) == 0) {
                elements.push_back(line);
            }
        }
    }
    const std::vector<Icon_shape>& shapes = game_icon_shapes();
    ASSERT_EQ(elements.size(), shapes.size()) << svg;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        char fill[32];
        std::snprintf(fill, sizeof fill, "fill=\"#%02x%02x%02x\"", shapes[i].color.r,
                      shapes[i].color.g, shapes[i].color.b);
        EXPECT_NE(elements[i].find(fill), std::string::npos) << elements[i];
    }
    EXPECT_NE(elements.front().find("<rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"40\""),
              std::string::npos)
        << elements.front();
}
