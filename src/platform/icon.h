// The game's icon.
#pragma once
// The game's icon, drawn in code (the game reads no files): a mage's crystal on its staff between
// a fire ball and a bolt, in the game's colours.

#include "raylib.h"

// The icon at a size, in pixels; the caller unloads it.
Image create_game_icon(int size);

// The open window gets the icon at the sizes a desktop shows.
void give_window_its_icon();

// The icon written as a PNG file; false when it could not be.
bool write_game_icon(const char* path, int size);
