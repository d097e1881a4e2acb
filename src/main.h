// The main menu: its three buttons and what a click on them does.
#pragma once

#include <vector>

#include "ennemy.h"
#include "player.h"
#include "ui_elements.h"

// The three buttons of the main menu, appended in order: "Play", "Options", "Quit".
void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size);

// Reacts to a left click on the menu, once per frame, before anything is drawn.
// "Play" runs a whole fight inside this call, on a copy of the roster.
void handle_menu(std::vector<Button>& buttons, Player& player, std::vector<Ennemy>& roster,
                 bool& running, const std::vector<float>& screen_size);
