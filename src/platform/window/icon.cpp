// The game's icon, drawn in code: for the window, and as the desktop entry's picture.
#include "platform/window/icon.h"

#include <cmath>

#include "platform/window/open_window.h"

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

// One shape drawn at a size: squares, rectangles and circles on whole pixels, diamonds and
// triangles where the grid's units fall.
void draw_shape(Image& image, const Icon_shape& shape, int size) {
    const auto at = [size](float units) { return units * static_cast<float>(size) / 256.0f; };
    const auto px = [&at](float units) { return static_cast<int>(std::lround(at(units))); };
    const std::array<float, 6>& v = shape.values;
    switch (shape.kind) {
    case Icon_shape_kind::rounded_square:
        draw_rounded_rectangle(image, px(v[0]), px(v[1]), px(v[2]), px(v[3]), shape.color);
        break;
    case Icon_shape_kind::rectangle:
        ImageDrawRectangle(&image, px(v[0]), px(v[1]), px(v[2]), px(v[3]), shape.color);
        break;
    case Icon_shape_kind::diamond:
        draw_diamond(image, {at(v[0]), at(v[1])}, at(v[2]), at(v[3]), shape.color);
        break;
    case Icon_shape_kind::circle:
        ImageDrawCircle(&image, px(v[0]), px(v[1]), px(v[2]), shape.color);
        break;
    case Icon_shape_kind::triangle:
        ImageDrawTriangle(&image, {at(v[0]), at(v[1])}, {at(v[2]), at(v[3])}, {at(v[4]), at(v[5])},
                          shape.color);
        break;
    }
}

} // namespace

const std::vector<Icon_shape>& game_icon_shapes() {
    using Kind = Icon_shape_kind;
    static const std::vector<Icon_shape> shapes{
        {Kind::rounded_square, BLUE, {8, 8, 240, 40}}, // the frame
        {Kind::rounded_square, BLACK, {20, 20, 216, 28}},
        {Kind::rectangle, GRAY, {120, 120, 16, 104}}, // the staff
        {Kind::diamond, WHITE, {128, 88, 46, 62}},    // the crystal
        {Kind::diamond, BLUE, {128, 88, 34, 48}},
        {Kind::circle, RED, {60, 168, 26}}, // the fire ball
        {Kind::circle, YELLOW, {60, 168, 13}},
        // The bolt: two strokes that overlap at its bend.
        {Kind::triangle, YELLOW, {206, 112, 172, 170, 204, 160}},
        {Kind::triangle, YELLOW, {190, 150, 226, 150, 178, 222}},
    };
    return shapes;
}

Image create_game_icon(int size) {
    Image icon = GenImageColor(size, size, BLANK);
    for (const Icon_shape& shape : game_icon_shapes()) {
        draw_shape(icon, shape, size);
    }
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
