/*
 * Compares the text of the status block, the target list and the turn banner with exact
 * transcripts, printed into a console capture from the fixture's player and roster.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "fight_fixture.h"
#include "interfaces.h"
#include "transcripts.h"

using Display_test = Fight_test;

TEST_F(Display_test, Status_block_of_a_first_turn) {
    Console_capture capture;
    display_combat_menu(player, roster);
    EXPECT_EQ(capture.text(), first_turn_block);
}

TEST_F(Display_test, Status_block_with_no_enemy_left) {
    Console_capture capture;
    display_combat_menu(player, {});
    EXPECT_EQ(capture.text(), "\n" + default_mage_sheet + combat_menu_lines);
}

TEST_F(Display_test, Target_list_numbers_the_enemies_still_there) {
    const auto listed = [](const std::vector<Ennemy>& ennemies) {
        Console_capture capture;
        display_ennemies(ennemies);
        return capture.text();
    };
    EXPECT_EQ(listed(roster), roster_list);
    // With no enemies the list is still a line break, not empty text.
    EXPECT_EQ(listed({}), "\n");
    // Numbers are positions in the current roster: once the first enemy is erased, Arzkalin moves
    // from 1 to 0.
    roster.erase(roster.begin());
    EXPECT_EQ(listed(roster), lines({"0, Arzkalin", "1, Coindithaï", ""}));
}

TEST_F(Display_test, Enemy_turn_banner) {
    Console_capture capture;
    display_ennemi_turn(roster[2]);
    EXPECT_EQ(capture.text(), "Coindithaï's turn\n");
}
