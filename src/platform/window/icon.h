// The game's icon.
#pragma once
// The game's icon, drawn in code (the game reads no files): a mage's crystal on its staff between
// a fire ball and a bolt, in the game's colours. One description of the picture, a list of shapes
// on a 256-unit grid, is drawn at any size in pixels and written as SVG.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

enum class Icon_shape_kind : std::uint8_t { rounded_square, rectangle, diamond, circle, triangle };

// One shape of the picture, in units of the 256-unit grid, painted opaque over what lies below.
// The values by kind: a rounded square's left, top, side and corner radius; a rectangle's left,
// top, width and height; a diamond's centre (x, y), half width and half height; a circle's centre
// (x, y) and radius; a triangle's three corners (x, y), counter-clockwise on the screen.
struct Icon_shape {
    Icon_shape_kind kind = Icon_shape_kind::rectangle;
    Color color{};
    std::array<float, 6> values{};
};

// The picture, back to front.
const std::vector<Icon_shape>& game_icon_shapes();

// The icon at a size, in pixels; the caller unloads it.
Image create_game_icon(int size);

// The open window gets the icon at the sizes a desktop shows.
void give_window_its_icon();

// The icon written as a PNG file; false when it could not be.
bool write_game_icon(const char* path, int size);

// The same picture as a scalable SVG document, 256 units square (icon_svg.cpp: only the icon's
// writer links it).
std::string game_icon_svg();

// That document written to a file; false when it could not be.
bool write_game_icon_svg(const char* path);
