// Enemies: the record, the roster of three and their stat sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spells.h"

struct Ennemy {
    std::string name;
    int32_t xp = 0;
    float health = 0.0f;
    float shield = 0.0f;
    float speed = 0.0f; // turn countdown
    float tame = 0.0f;
    float max_health = 0.0f;
    float max_shield = 0.0f;
    float max_speed = 0.0f;
    float max_tame = 0.0f;
    float escape = 0.0f;
    float menace = 0.0f; // the lowest menace of a fight is what holds the player back
    std::vector<Spell> spells;
};

void init_ennemy(Ennemy& ennemy, std::string name, int32_t xp, int32_t max_health,
                 int32_t max_shield, int32_t max_speed, int32_t max_tame, float escape,
                 float menace, std::vector<Spell> spells);
void init_stats(Ennemy& ennemy);
void init_speed(Ennemy& ennemy);
// The inc_ functions add a signed amount and never clamp: the rules pick the amounts.
void inc_health(Ennemy& ennemy, float amount);
void inc_shield(Ennemy& ennemy, float amount);
void inc_speed(Ennemy& ennemy, float amount);
void print_ennemy(const Ennemy& ennemy);
// Appends the three built-in enemies after whatever the roster already holds.
void create_ennemies(std::vector<Ennemy>& roster);
