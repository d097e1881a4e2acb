#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directions.h"
#include "ennemy.h"
#include "player.h"
#include "spells.h"

// The default mage facing the built-in roster, as at the start of the first fight.
struct Fight_test : testing::Test {
    Player player;
    std::vector<Ennemy> roster;

    Fight_test() { start_fight(); }

    // Back to the start, for tables whose cases each need a fresh fight.
    void start_fight() {
        player = Player{};
        init_default_mage(player);
        roster.clear();
        create_ennemies(roster);
    }
};

// A spell of one element cast with the code UP, for the cases a test needs.
inline Spell make_spell(const std::string& name, int32_t damage, int32_t mana_cost = 0,
                        float precision = 1.0f, bool zone = false, Elements element = FIRE) {
    Spell spell;
    init_spell(spell, name, damage, mana_cost, precision, zone, {element}, {UP});
    return spell;
}
