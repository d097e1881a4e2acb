#pragma once

#include <vector>

#include "ui_elements.h"

// The three buttons of the main menu, appended in order: "Play", "Options", "Quit".
void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size);

// Reacts to a left click on the menu, once per frame, before anything is drawn.
void handle_menu(std::vector<Button>& buttons, bool& running,
                 const std::vector<float>& screen_size);
