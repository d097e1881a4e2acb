// Spells: the record, the book, choosing one by its codes, and casting it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "directions.h"

struct Player;
struct Ennemy;

enum Elements { FIRE = 0, AIR = 1, WATER = 2, EARTH = 3, EATHER = 4 };

struct Spell {
    std::string name;
    int32_t damage = 0;
    int32_t health_cost = 0;
    int32_t mana_cost = 0;
    float precision = 0.0f;
    bool zone = false;
    std::vector<Elements> elements;
    std::vector<int32_t> combinaison; // direction codes, never END_SPELL
};

// The spell book and its sheets.
void init_spell(Spell& spell, const std::string& name, int32_t damage, int32_t mana_cost,
                float precision, bool zone, std::vector<Elements> elements,
                std::vector<int32_t> combinaison);
void init_spells(std::vector<Spell>& spells);
void print_spell(const Spell& spell);
void print_spell_book(const std::vector<Spell>& spells);

// Typing a combination, one direction code per read.
int32_t possible_spell(const std::vector<Spell>& spells, const std::vector<int32_t>& typed);
// The spell whose combination is exactly `typed`; otherwise the first of the list, or an empty
// spell when the list is empty.
Spell find_spell_by_combinaison(const std::vector<Spell>& spells,
                                const std::vector<int32_t>& typed);
// Handles one code; true when another code must be read.
bool cast_spell(Player& player, std::vector<int32_t>& typed, int32_t code,
                std::vector<Ennemy>& ennemies);
void casting_spell(Player& player, std::vector<Ennemy>& ennemies);

// What a cast does.
void use_spell(const Spell& spell, Player& player, std::vector<Ennemy>& ennemies);
void spell_damage(Ennemy& target, const Spell& spell);
// The enemy the player picks; nullptr when there is nobody left to pick.
Ennemy* choose_target(std::vector<Ennemy>& ennemies);
void ennemy_use_spell(const Spell& spell, Player& player, Ennemy& ennemy);

// Who looks at the fighters right after every cast (the fight fuzzer checks them there); the game
// itself sets none. Each function may be null.
struct Cast_watcher {
    void (*after_player_cast)(const Player& player, const std::vector<Ennemy>& ennemies) = nullptr;
    void (*after_ennemy_cast)(const Player& player, const Ennemy& ennemy) = nullptr;
};
void watch_casts(const Cast_watcher& watcher);
