// The fight's console display.
#pragma once

#include <vector>

#include "ennemy.h"
#include "player.h"

// The fight's recurring console screens. They only write; the reads that follow are the callers'.
void display_combat_menu(const Player& player, const std::vector<Ennemy>& ennemies);
void display_ennemi_turn(const Ennemy& ennemy);
void display_ennemies(const std::vector<Ennemy>& ennemies);
