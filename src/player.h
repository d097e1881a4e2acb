// The player: the record, the default mage and its stat sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spells.h"

struct Player {
    std::string name;
    uint32_t player_class = 0; // 0 Mage, 1 Alchimist, 2 Warrior, 3 Engineer, 4 Archer, 5 Tamer
    int32_t xp = 0;
    float health = 0.0f;
    float shield = 0.0f;
    float speed = 0.0f; // turn countdown
    float mana = 0.0f;
    float energy = 0.0f;
    float max_health = 0.0f;
    float max_shield = 0.0f;
    float max_speed = 0.0f;
    float max_mana = 0.0f;
    float max_energy = 0.0f;
    float escape = 0.0f; // base chance to flee a fight
    float menace = 0.0f;
    std::vector<Spell> spells;
};

void init_default_mage(Player& player);
void init_stats(Player& player);
void init_speed(Player& player);
// The inc_ functions add a signed amount and never clamp: the rules pick the amounts.
void inc_health(Player& player, float amount);
void inc_shield(Player& player, float amount);
void inc_speed(Player& player, float amount);
void inc_mana(Player& player, float amount);
void inc_energy(Player& player, float amount);
void level_up(Player& player, int32_t amount);
void print_player(const Player& player);
