#include "combat.h"

#include <iostream>
#include <limits>

#include "interfaces.h"
#include "utilities.h"

namespace {

// A word typed at an earlier read leaves std::cin failed; drop that line so one typo cannot end
// every fight that follows. At the end of input there is nothing to recover.
void recover_from_typo() {
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

} // namespace

void player_turn(Player& player, std::vector<Ennemy>& ennemies, bool& running, int& action) {
    display_combat_menu(player, ennemies);
    recover_from_typo();
    // No number (a word, or the end of input) ends the fight; never replay the last action.
    if (!read_int(action)) {
        action = 0;
    }
    select_combat_action(action, player, running, ennemies);
}

void select_combat_action(int action, Player& player, bool& running,
                          std::vector<Ennemy>& ennemies) {
    switch (action) {
    case 1:
        print_spell_book(player.spells);
        break;
    case 2:
        attack(player, ennemies);
        break;
    case 3:
        if (escape(player, ennemies)) {
            std::cout << "Escape succesfully" << std::endl;
            running = false;
        } else {
            std::cout << "Escape not succesfully" << std::endl;
        }
        break;
    default:
        running = false;
        break;
    }
}

void attack(Player& player, std::vector<Ennemy>& ennemies) {
    const uint32_t mage = 0;
    if (player.player_class == mage) {
        casting_spell(player, ennemies);
    }
}

float escape_chance(const Player& player, const std::vector<Ennemy>& ennemies) {
    float lowest_menace = 1.0f;
    for (const Ennemy& ennemy : ennemies) {
        if (ennemy.menace < lowest_menace) {
            lowest_menace = ennemy.menace;
        }
    }
    return player.escape * lowest_menace;
}

bool escape(const Player& player, std::vector<Ennemy>& ennemies) {
    return random_success(escape_chance(player, ennemies));
}

void ennemy_turn(Player& player, Ennemy& ennemy) {
    display_ennemi_turn(ennemy);
    // An enemy with nothing to cast just lets its turn go by.
    if (ennemy.spells.empty()) {
        return;
    }
    ennemy_use_spell(choose_spell(ennemy), player, ennemy);
}

Spell choose_spell(const Ennemy& ennemy) {
    if (ennemy.spells.empty()) {
        return Spell{};
    }
    const std::vector<int32_t> positions(ennemy.spells.size(), 0);
    return ennemy.spells[static_cast<size_t>(random_choice(positions))];
}
