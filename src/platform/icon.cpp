// The game's icon, drawn in code: for the window, and as the desktop entry's picture.
#include "platform/icon.h"

#include <cmath>

#include "platform/window.h"

namespace {

// A rectangle with rounded corners, from four circles and two rectangles.
void draw_rounded_rectangle(Image& image, int x, int y, int size, int radius, Color color) {
    ImageDrawRectangle(&image, x + radius, y, size - 2 * radius, size, color);
    ImageDrawRectangle(&image, x, y + radius, size, size - 2 * radius, color);
    const int far = x + size - radius - 1;
    const int low = y + size - radius - 1;
    ImageDrawCircle(&image, x + radius, y + radius, radius, color);
    ImageDrawCircle(&image, far, y + radius, radius, color);
    ImageDrawCircle(&image, x + radius, low, radius, color);
    ImageDrawCircle(&image, far, low, radius, color);
}

// A diamond from its centre and half-sizes, as two triangles.
void draw_diamond(Image& image, Vector2 centre, float half_width, float half_height, Color color) {
    const Vector2 top{centre.x, centre.y - half_height};
    const Vector2 bottom{centre.x, centre.y + half_height};
    const Vector2 left{centre.x - half_width, centre.y};
    const Vector2 right{centre.x + half_width, centre.y};
    ImageDrawTriangle(&image, top, left, right, color);
    ImageDrawTriangle(&image, left, bottom, right, color);
}

} // namespace

Image create_game_icon(int size) {
    // Drawn on a 256-unit grid, scaled to the size asked for.
    const auto at = [size](float units) { return units * static_cast<float>(size) / 256.0f; };
    const auto px = [&at](float units) { return static_cast<int>(std::lround(at(units))); };
    Image icon = GenImageColor(size, size, BLANK);
    draw_rounded_rectangle(icon, px(8), px(8), px(240), px(40), BLUE);
    draw_rounded_rectangle(icon, px(20), px(20), px(216), px(28), BLACK);
    ImageDrawRectangle(&icon, px(120), px(120), px(16), px(104), GRAY); // the staff
    draw_diamond(icon, {at(128), at(88)}, at(46), at(62), WHITE);       // the crystal
    draw_diamond(icon, {at(128), at(88)}, at(34), at(48), BLUE);
    ImageDrawCircle(&icon, px(60), px(168), px(26), RED); // the fire ball
    ImageDrawCircle(&icon, px(60), px(168), px(13), YELLOW);
    // The bolt: two strokes that overlap at its bend.
    ImageDrawTriangle(&icon, {at(206), at(112)}, {at(172), at(170)}, {at(204), at(160)}, YELLOW);
    ImageDrawTriangle(&icon, {at(190), at(150)}, {at(226), at(150)}, {at(178), at(222)}, YELLOW);
    return icon;
}

void give_window_its_icon() {
    Image icons[] = {create_game_icon(32), create_game_icon(64), create_game_icon(128)};
    SetWindowIcons(icons, 3);
    for (Image& icon : icons) {
        UnloadImage(icon);
    }
}

bool write_game_icon(const char* path, int size) {
    route_raylib_messages();
    Image icon = create_game_icon(size);
    const bool written = ExportImage(icon, path);
    UnloadImage(icon);
    return written;
}
