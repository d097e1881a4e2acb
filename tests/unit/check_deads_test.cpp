/*
 * Calls check_deads directly on the fixture's player and roster, with no fight loop around it, and
 * checks which enemies are left, in what order, and what became of the running flag.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat.h"
#include "fight_fixture.h"

namespace {

struct Check_deads_test : Fight_test {};

// Health is compared with zero exactly: 0.5 keeps Emplialin, while -0.0f equals 0 and removes
// Arzkalin. Even an emptied roster leaves running true.
TEST_F(Check_deads_test, Removes_exactly_the_enemies_at_zero_health_keeping_order) {
    const struct {
        std::vector<float> healths;
        std::vector<std::string> left;
    } cases[] = {
        {{0, 70, 0}, {"Arzkalin"}},
        {{0, 0, 30}, {"Coindithaï"}},
        {{0.5f, 70, 30}, {"Emplialin", "Arzkalin", "Coindithaï"}},
        {{40, -0.0f, 30}, {"Emplialin", "Coindithaï"}},
        {{0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        start_fight();
        for (size_t i = 0; i < roster.size(); ++i) {
            roster[i].health = c.healths[i];
        }
        bool running = true;
        check_deads(player, roster, running);
        std::vector<std::string> left;
        for (const Ennemy& ennemy : roster) {
            left.push_back(ennemy.name);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(running);
    }
}

// A health of -3 does not count as zero here, and a flag that is already false stays false for a
// living player.
TEST_F(Check_deads_test, Only_the_player_at_zero_ends_the_fight) {
    const struct {
        float health;
        bool running_before, running_after;
    } cases[] = {{0, true, false}, {0.5f, true, true}, {-3, true, true}, {50, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        player.health = c.health;
        bool running = c.running_before;
        check_deads(player, roster, running);
        EXPECT_EQ(running, c.running_after);
        EXPECT_EQ(roster.size(), 3u);
    }
}

} // namespace
