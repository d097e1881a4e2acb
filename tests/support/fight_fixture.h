#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ennemy.h"
#include "player.h"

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
