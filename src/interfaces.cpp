// The fight's console display: the status block, the action menu, the turn banner.
#include "interfaces.h"

#include <iostream>

// Writes the fight's screens to standard output: the player's and the enemies' stat sheets above
// the numbered actions, a turn banner, and a numbered list of enemies.
void display_combat_menu(const Player& player, const std::vector<Ennemy>& ennemies) {
    std::cout << std::endl;
    print_player(player);
    for (const Ennemy& ennemy : ennemies) {
        print_ennemy(ennemy);
    }
    std::cout << "1. Spell book" << std::endl;
    std::cout << "2. Cast spell" << std::endl;
    std::cout << "3. Escape" << std::endl;
    std::cout << std::endl;
}

void display_ennemi_turn(const Ennemy& ennemy) {
    std::cout << ennemy.name << "'s turn" << std::endl;
}

void display_ennemies(const std::vector<Ennemy>& ennemies) {
    for (size_t position = 0; position < ennemies.size(); ++position) {
        // The number shown is the position in the vector: three enemies are listed as 0, 1 and 2.
        std::cout << position << ", " << ennemies[position].name << std::endl;
    }
    std::cout << std::endl;
}
