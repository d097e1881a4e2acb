// The enemy record, the built-in roster and the enemies' stat sheets.
#include "ennemy.h"

#include <iostream>
#include <utility>

#include "utilities.h"

// Fills, resets, adjusts and prints enemy records, and builds the starting roster. A record pairs
// current stats with their maxima: init_ennemy sets the maxima, init_stats copies them into the
// current values, and the inc_ functions then move the current values alone. create_ennemies picks
// the three enemies' spells from one freshly filled book.
void init_ennemy(Ennemy& ennemy, std::string name, int32_t xp, int32_t max_health,
                 int32_t max_shield, int32_t max_speed, int32_t max_tame, float escape,
                 float menace, std::vector<Spell> spells) {
    ennemy.name = std::move(name);
    ennemy.xp = xp;
    ennemy.max_health = static_cast<float>(max_health);
    ennemy.max_shield = static_cast<float>(max_shield);
    ennemy.max_speed = static_cast<float>(max_speed);
    ennemy.max_tame = static_cast<float>(max_tame);
    // Must follow the four maxima, since it copies them: maxima of 30 health and 15 shield start
    // the enemy at 30 and 15. Run earlier, it would copy whatever maxima the record held before.
    init_stats(ennemy);
    ennemy.escape = escape;
    ennemy.menace = menace;
    ennemy.spells = std::move(spells);
}

void init_stats(Ennemy& ennemy) {
    ennemy.health = ennemy.max_health;
    ennemy.shield = ennemy.max_shield;
    ennemy.speed = ennemy.max_speed;
    ennemy.tame = ennemy.max_tame;
}

void init_speed(Ennemy& ennemy) {
    // Restarts the turn countdown alone; health, shield and tame keep their current values.
    ennemy.speed = ennemy.max_speed;
}

void inc_health(Ennemy& ennemy, float amount) {
    ennemy.health += amount;
}
void inc_shield(Ennemy& ennemy, float amount) {
    ennemy.shield += amount;
}
void inc_speed(Ennemy& ennemy, float amount) {
    ennemy.speed += amount;
}

void print_ennemy(const Ennemy& ennemy) {
    std::cout << ennemy.name << std::endl;
    std::cout << "Xp: " << ennemy.xp << std::endl;
    print_stat_line("Health: ", ennemy.health, ennemy.max_health);
    print_stat_line("Shield: ", ennemy.shield, ennemy.max_shield);
    print_stat_line("Speed: ", ennemy.speed, ennemy.max_speed);
    print_stat_line("Tame: ", ennemy.tame, ennemy.max_tame);
    print_percent_line("Escape: ", ennemy.escape);
    print_percent_line("Menace: ", ennemy.menace);
    std::string spells_line = "Spells: ";
    for (const Spell& spell : ennemy.spells) {
        spells_line += spell.name + ", ";
    }
    std::cout << spells_line << std::endl;
    std::cout << std::endl;
}

namespace {

// Copies of the book's spells at the given positions, in that order.
std::vector<Spell> pick_spells(const std::vector<Spell>& book,
                               const std::vector<size_t>& positions) {
    std::vector<Spell> picked;
    picked.reserve(positions.size());
    for (size_t position : positions) {
        // at() throws std::out_of_range for a position the book lacks, so the roster below, which
        // uses position 5, needs at least six spells.
        picked.push_back(book.at(position));
    }
    return picked;
}

} // namespace

void create_ennemies(std::vector<Ennemy>& roster) {
    std::vector<Spell> book;
    init_spells(book);

    Ennemy ennemy;
    // One record serves all three enemies: push_back stores a copy, and init_ennemy overwrites
    // every field, so nothing carries over to the next.
    init_ennemy(ennemy, "Emplialin", 60, 40, 50, 20, 50, 0.8f, 0.6f, pick_spells(book, {0, 2, 4}));
    roster.push_back(ennemy);
    init_ennemy(ennemy, "Arzkalin", 60, 70, 60, 10, 100, 1.0f, 0.5f, pick_spells(book, {1, 3, 4}));
    roster.push_back(ennemy);
    init_ennemy(ennemy, "Coindithaï", 32, 30, 15, 20, 10, 0.9f, 0.8f, pick_spells(book, {5}));
    roster.push_back(ennemy);
}
