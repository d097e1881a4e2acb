// The fight's loop and turns.
#pragma once

#include <vector>

#include "ennemy.h"
#include "player.h"
#include "spells.h"
#include "ui_elements.h"

// One whole fight: builds its panels, runs the passes, returns when the fight is over. The roster
// is the fight's own copy.
void init_combat(Player& player, std::vector<Ennemy> ennemies,
                 const std::vector<float>& screen_size);
// Passes of the speed countdown, each fighter acting when its countdown reaches exactly 0.
void combat(Player& player, std::vector<Ennemy>& ennemies,
            std::vector<Ennemy_stats>& ennemies_stats);
// After every turn: the player's death ends the fight; defeated enemies leave the roster.
void check_deads(Player& player, std::vector<Ennemy>& ennemies, bool& running);

// One turn of a fight.

void player_turn(Player& player, std::vector<Ennemy>& ennemies, bool& running, int& action);
void select_combat_action(int action, Player& player, bool& running, std::vector<Ennemy>& ennemies);
void attack(Player& player, std::vector<Ennemy>& ennemies);
// The player's escape times the lowest enemy menace below 1.
float escape_chance(const Player& player, const std::vector<Ennemy>& ennemies);
bool escape(const Player& player, std::vector<Ennemy>& ennemies);
void ennemy_turn(Player& player, Ennemy& ennemy);
// A copy of one of the enemy's spells, drawn uniformly; an empty spell if it owns none.
Spell choose_spell(const Ennemy& ennemy);
