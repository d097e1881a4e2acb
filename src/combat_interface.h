// The combat screen: placing the enemy panels and drawing the fight's frame.
#pragma once

#include <functional>
#include <vector>

#include "ennemy.h"
#include "player.h"
#include "ui_elements.h"

// Centres of n panels, as fractions of the window: from the middle toward the right edge,
// alternately at half and at a quarter of the height.
std::vector<std::vector<float>> generate_enemies_positions(int count);

// Appends one panel per enemy of the roster, in roster order.
void create_combat_interface(Player& player, std::vector<Ennemy>& ennemies,
                             const std::vector<float>& screen_size,
                             std::vector<Ennemy_stats>& ennemies_stats);

// One complete frame: black, then the panel of every enemy still in the roster.
void display_combat_interface(Player& player, std::vector<Ennemy_stats>& ennemies_stats,
                              std::vector<Ennemy>& ennemies);

// Where the fight's frames go: the window, unless a test records them. A frame shows the panels
// built for the fight of the enemies still in the roster.
using Fight_screen = std::function<void(std::vector<Ennemy_stats>& ennemies_stats,
                                        const std::vector<Ennemy>& ennemies)>;

// The frames of the fights to come go to `screen`; an empty one sends them to the window.
void show_fights_on(Fight_screen screen);
