#pragma once

#include <vector>

#include "ennemy.h"
#include "player.h"
#include "spells.h"

// One turn of a fight. The loop that hands out the turns lives here too.

void player_turn(Player& player, std::vector<Ennemy>& ennemies, bool& running, int& action);
void select_combat_action(int action, Player& player, bool& running, std::vector<Ennemy>& ennemies);
void attack(Player& player, std::vector<Ennemy>& ennemies);
// The player's escape times the lowest enemy menace below 1.
float escape_chance(const Player& player, const std::vector<Ennemy>& ennemies);
bool escape(const Player& player, std::vector<Ennemy>& ennemies);
void ennemy_turn(Player& player, Ennemy& ennemy);
// A copy of one of the enemy's spells, drawn uniformly; an empty spell if it owns none.
Spell choose_spell(const Ennemy& ennemy);
