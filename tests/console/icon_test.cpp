// The game's icon is drawn in code at any size: transparent corners, the blue frame, the black
// field and the crystal where the picture puts them.
#include <gtest/gtest.h>

#include "colours.h"
#include "platform/icon.h"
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
