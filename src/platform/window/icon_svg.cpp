// The game's icon as SVG, from the same shapes the window's icon is drawn from: for the desktop's
// scalable icon, written at build time.
#include <array>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>

#include "platform/window/icon.h"

namespace {

// A number of grid units as SVG writes it: 8, 40.5.
std::string number(float units) {
    std::array<char, 32> text{};
    // %g drops trailing zeros, so 8.0f gives "8" and 40.5f gives "40.5".
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(units));
    return text.data();
}

// "#rrggbb": the shapes are opaque.
std::string fill(Color color) {
    // Room for the '#', two hex digits for each of three channels, and the closing null.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color.r, color.g, color.b);
    return text.data();
}

// "x0,y0 x1,y1 ...": a polygon's corners.
std::string points(std::initializer_list<float> coordinates) {
    std::string text;
    // True while the next number is an x: a space then parts it from the corner before, a comma
    // parts a y from its x, so {1, 2, 3, 4} gives "1,2 3,4".
    bool x = true;
    for (const float c : coordinates) {
        if (!text.empty()) {
            text += x ? " " : ",";
        }
        text += number(c);
        x = !x;
    }
    return text;
}

// One shape's element.
std::string element(const Icon_shape& shape) {
    const std::array<float, 6>& v = shape.values;
    // Closes the element too, so each case must end with it.
    const std::string painted = " fill=\"" + fill(shape.color) + "\"/>";
    switch (shape.kind) {
    case Icon_shape_kind::rounded_square:
        return "<rect x=\"" + number(v[0]) + "\" y=\"" + number(v[1]) + "\" width=\"" +
               number(v[2]) + "\" height=\"" + number(v[2]) + "\" rx=\"" + number(v[3]) + "\"" +
               painted;
    case Icon_shape_kind::rectangle:
        return "<rect x=\"" + number(v[0]) + "\" y=\"" + number(v[1]) + "\" width=\"" +
               number(v[2]) + "\" height=\"" + number(v[3]) + "\"" + painted;
    case Icon_shape_kind::diamond:
        // Top, left, bottom, right: {128, 88, 46, 62} gives "128,26 82,88 128,150 174,88".
        return "<polygon points=\"" +
               points(
                   {v[0], v[1] - v[3], v[0] - v[2], v[1], v[0], v[1] + v[3], v[0] + v[2], v[1]}) +
               "\"" + painted;
    case Icon_shape_kind::circle:
        return "<circle cx=\"" + number(v[0]) + "\" cy=\"" + number(v[1]) + "\" r=\"" +
               number(v[2]) + "\"" + painted;
    case Icon_shape_kind::triangle:
        return "<polygon points=\"" + points({v[0], v[1], v[2], v[3], v[4], v[5]}) + "\"" + painted;
    }
    // Reached only by a kind outside the enumerators.
    return {};
}

} // namespace

std::string game_icon_svg() {
    // The viewBox matches the 256-unit grid, so shapes keep their values unscaled, where
    // draw_shape multiplies by size / 256.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n"
                      "  <title>Combat Quorvel</title>\n";
    // SVG paints later elements over earlier ones, so the list's back-to-front order must be kept.
    for (const Icon_shape& shape : game_icon_shapes()) {
        svg += "  " + element(shape) + "\n";
    }
    return svg + "</svg>\n";
}

bool write_game_icon_svg(const char* path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << game_icon_svg();
    // Closing flushes what is still buffered, so it comes before the check; a failed open or write
    // leaves its mark on the stream until then.
    file.close();
    return !file.fail();
}
