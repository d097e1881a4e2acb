// The fight: its loop and turn order, the player's and the enemies' turns.
#include "combat.h"

#include <algorithm>
#include <iostream>

#include "combat_interface.h"
#include "interfaces.h"
#include "utilities.h"

namespace {

// A fighter is defeated at exactly 0 health: the damage rule never goes below it.
bool is_defeated(const Ennemy& ennemy) {
    return ennemy.health == 0.0f;
}

void tick_player(Player& player, std::vector<Ennemy>& ennemies,
                 std::vector<Ennemy_stats>& ennemies_stats, bool& running, int& action) {
    inc_speed(player, -1.0f);
    if (player.speed != 0.0f) {
        return;
    }
    display_combat_interface(player, ennemies_stats, ennemies);
    player_turn(player, ennemies, running, action);
    check_deads(player, ennemies, running);
    init_speed(player);
}

// Visits, in order and at most once, each enemy still in the roster when its place comes.
void tick_ennemies(Player& player, std::vector<Ennemy>& ennemies,
                   std::vector<Ennemy_stats>& ennemies_stats, bool& running) {
    size_t i = 0;
    while (i < ennemies.size()) {
        inc_speed(ennemies[i], -1.0f);
        if (ennemies[i].speed != 0.0f) {
            ++i;
            continue;
        }
        display_combat_interface(player, ennemies_stats, ennemies);
        ennemy_turn(player, ennemies[i]);
        // The check may take out this enemy or ones before it: keep our place in the order.
        const auto before = ennemies.begin() + static_cast<std::ptrdiff_t>(i);
        const auto removed_before = std::count_if(ennemies.begin(), before, is_defeated);
        const bool acting_removed = is_defeated(ennemies[i]);
        check_deads(player, ennemies, running);
        i -= static_cast<size_t>(removed_before);
        if (!acting_removed) {
            init_speed(ennemies[i]);
            ++i;
        }
    }
}

} // namespace

void init_combat(Player& player, std::vector<Ennemy> ennemies,
                 const std::vector<float>& screen_size) {
    std::vector<Ennemy_stats> ennemies_stats;
    create_combat_interface(player, ennemies, screen_size, ennemies_stats);
    combat(player, ennemies, ennemies_stats);
}

void combat(Player& player, std::vector<Ennemy>& ennemies,
            std::vector<Ennemy_stats>& ennemies_stats) {
    bool running = true;
    int action = 0;
    // A pass that has begun runs to its end, whatever its turns did to `running`.
    while (running) {
        tick_player(player, ennemies, ennemies_stats, running, action);
        tick_ennemies(player, ennemies, ennemies_stats, running);
    }
}

void check_deads(Player& player, std::vector<Ennemy>& ennemies, bool& running) {
    if (player.health == 0.0f) {
        running = false;
    }
    ennemies.erase(std::remove_if(ennemies.begin(), ennemies.end(), is_defeated), ennemies.end());
}

void player_turn(Player& player, std::vector<Ennemy>& ennemies, bool& running, int& action) {
    display_combat_menu(player, ennemies);
    // No number (a word, or the end of input) ends the fight; never replay the last action.
    read_console_int(ACTION_READ, action);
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
