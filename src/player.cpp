// The player record, the default mage and the player's stat sheet.
#include "player.h"

#include <iostream>

#include "utilities.h"

namespace {

// Sets up the default mage, adjusts single stats and prints the stat sheet. The max_ fields come
// first: init_stats copies them into the current values, so they must be set before it runs. The
// adders touch the current values alone, and keeping those within the caps is left to the callers.
const std::vector<std::string> class_names = {"Mage",     "Alchimist", "Warrior",
                                              "Engineer", "Archer",    "Tamer"};

} // namespace

void init_default_mage(Player& player) {
    player.name = "Ostrevin le dieu";
    player.player_class = 0;
    player.xp = 0;
    player.max_health = 50;
    player.max_shield = 20;
    player.max_speed = 10;
    player.max_mana = 50;
    player.max_energy = 0;
    // Must follow the max_ assignments above: it fills the current stats from them, so mana starts
    // at 50 and energy at 0.
    init_stats(player);
    init_spells(player.spells);
    player.escape = 1.0f;
    player.menace = 0.7f;
}

void init_stats(Player& player) {
    player.health = player.max_health;
    player.shield = player.max_shield;
    player.speed = player.max_speed;
    player.mana = player.max_mana;
    player.energy = player.max_energy;
}

// Restarts the turn countdown alone, leaving damage taken and mana spent as they are.
void init_speed(Player& player) {
    player.speed = player.max_speed;
}

void inc_health(Player& player, float amount) {
    player.health += amount;
}
void inc_shield(Player& player, float amount) {
    player.shield += amount;
}
void inc_speed(Player& player, float amount) {
    player.speed += amount;
}
void inc_mana(Player& player, float amount) {
    player.mana += amount;
}
void inc_energy(Player& player, float amount) {
    player.energy += amount;
}
void level_up(Player& player, int32_t amount) {
    player.xp += amount;
}

void print_player(const Player& player) {
    std::cout << player.name << std::endl;
    // An index outside class_names prints as a number: 0 gives "Mage", 7 gives "7".
    std::cout << name_or_number(class_names, player.player_class) << std::endl;
    std::cout << "Xp: " << player.xp << std::endl;
    print_stat_line("Health: ", player.health, player.max_health);
    print_stat_line("Shield: ", player.shield, player.max_shield);
    print_stat_line("Mana: ", player.mana, player.max_mana);
    print_stat_line("Energy: ", player.energy, player.max_energy);
    print_stat_line("Speed: ", player.speed, player.max_speed);
    print_percent_line("Escape: ", player.escape);
    print_percent_line("Menace: ", player.menace);
    std::cout << std::endl;
}
