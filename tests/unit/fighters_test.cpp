/*
 * Checks the stats of the player and the enemies, largely through the sheets they print. A fighter
 * is set up, changed by the stat functions, printed into a console capture and compared with a
 * whole expected sheet, in which just the lines meant to differ are replaced. A stat that changes
 * by mistake therefore fails the comparison too. The player tests build their own mage, while the
 * roster tests take their enemies from the shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console_capture.h"
#include "ennemy.h"
#include "fight_fixture.h"
#include "player.h"
#include "transcripts.h"

namespace {

std::string printed(const Player& player) {
    // The capture has to exist before the sheet is printed, since it collects what is written
    // during its lifetime.
    Console_capture capture;
    print_player(player);
    return capture.text();
}

std::string printed(const Ennemy& ennemy) {
    Console_capture capture;
    print_ennemy(ennemy);
    return capture.text();
}

} // namespace

TEST(Player_sheet, Default_mage) {
    Player player;
    init_default_mage(player);
    EXPECT_EQ(printed(player), default_mage_sheet);
    EXPECT_EQ(player.spells.size(), 6u);
}

// The changes add up with no limit at either end: 50 - 60 health shows as -10, and 2 energy stands
// above a maximum of 0. The class 4000000000 is beyond a signed 32-bit integer, so it would show
// wrongly if printed as one.
TEST(Player_sheet, Shows_unclamped_stats_and_unknown_classes) {
    const struct {
        std::function<void(Player&)> change;
        std::string label; // of the line shown otherwise
        std::string shown;
    } cases[] = {
        {[](Player& p) { inc_health(p, -12.5f); }, "Health: ", "Health: 37.5/50"},
        {[](Player& p) { inc_health(p, -60.0f); }, "Health: ", "Health: -10/50"},
        {[](Player& p) { inc_mana(p, 1.0f / 3); }, "Mana: ", "Mana: 50.3333/50"},
        {[](Player& p) { inc_energy(p, 2.0f); }, "Energy: ", "Energy: 2/0"},
        {[](Player& p) { inc_shield(p, -20.0f); }, "Shield: ", "Shield: 0/20"},
        {[](Player& p) {
             level_up(p, 15);
             level_up(p, -20);
         },
         "Xp: ", "Xp: -5"},
        {[](Player& p) { p.player_class = 5; }, "Mage", "Tamer"},
        {[](Player& p) { p.player_class = 6; }, "Mage", "6"},
        {[](Player& p) { p.player_class = 4000000000u; }, "Mage", "4000000000"},
    };
    for (const auto& c : cases) {
        // Each case starts from a new mage, so changes don't add up from one case to the next.
        Player player;
        init_default_mage(player);
        c.change(player);
        EXPECT_EQ(printed(player), with_line(default_mage_sheet, c.label, c.shown)) << c.shown;
    }
}

TEST(Player_stats, Countdown_runs_down_and_init_speed_restores_only_speed) {
    Player player;
    init_default_mage(player);
    inc_health(player, -5.0f);
    for (int pass = 0; pass < 10; ++pass) {
        inc_speed(player, -1.0f);
    }
    // Ten steps of 1 from 10 are whole numbers, which a float holds exactly, so plain equality
    // works here.
    EXPECT_EQ(player.speed, 0.0f);
    init_speed(player);
    EXPECT_EQ(player.speed, 10.0f);
    EXPECT_EQ(player.health, 45.0f);
}

TEST(Player_stats, Init_stats_restores_every_current_stat) {
    Player player;
    init_default_mage(player);
    player.health = 20;
    player.shield = 0;
    player.speed = 3;
    player.mana = 12;
    player.energy = 4;
    init_stats(player);
    EXPECT_EQ(printed(player), default_mage_sheet);
}

using Roster_test = Fight_test;

TEST_F(Roster_test, Holds_the_three_built_in_enemies_at_full_stats) {
    ASSERT_EQ(roster.size(), 3u);
    EXPECT_EQ(printed(roster[0]), emplialin_sheet);
    EXPECT_EQ(printed(roster[1]), arzkalin_sheet);
    EXPECT_EQ(printed(roster[2]), coindithai_sheet);
}

TEST_F(Roster_test, Create_ennemies_appends_after_what_the_roster_holds) {
    create_ennemies(roster);
    // Stops the test on a wrong size, before the indexing below could run past the end. Indexes 2
    // and 3 are the last of the old enemies and the first of the new.
    ASSERT_EQ(roster.size(), 6u);
    EXPECT_EQ(roster[2].name, "Coindithaï");
    EXPECT_EQ(roster[3].name, "Emplialin");
}

TEST_F(Roster_test, Enemy_stats_are_never_clamped_and_init_speed_restores_only_speed) {
    // A reference into the vector: adding to the roster or erasing from it here could leave it
    // dangling.
    Ennemy& emplialin = roster[0];
    inc_shield(emplialin, -60.0f);
    inc_health(emplialin, -0.5f);
    inc_speed(emplialin, -20.0f);
    EXPECT_EQ(printed(emplialin),
              with_line(with_line(with_line(emplialin_sheet, "Health: ", "Health: 39.5/40"),
                                  "Shield: ", "Shield: -10/50"),
                        "Speed: ", "Speed: 0/20"));
    init_speed(emplialin);
    // Speed is back at its sheet value, while health (40 - 0.5) and shield (50 - 60) keep their
    // changes.
    EXPECT_EQ(printed(emplialin),
              with_line(with_line(emplialin_sheet, "Health: ", "Health: 39.5/40"),
                        "Shield: ", "Shield: -10/50"));
}

TEST(Enemy_sheet, Enemy_without_spells) {
    Ennemy ennemy;
    // One number sets both the current value and the maximum, as 7 gives "7/7". The last two are
    // fractions shown as percentages, 0.05 as 5%. The spell heading is printed even with no
    // spells.
    init_ennemy(ennemy, "Wisp", -3, 1, 0, 7, 2, 0.05f, 1.0f, {});
    EXPECT_EQ(printed(ennemy), lines({"Wisp", "Xp: -3", "Health: 1/1", "Shield: 0/0", "Speed: 7/7",
                                      "Tame: 2/2", "Escape: 5%", "Menace: 100%", "Spells: ", ""}));
}
