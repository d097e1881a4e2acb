#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat.h"
#include "console_capture.h"
#include "fight_fixture.h"
#include "interfaces.h"
#include "scripted_chance.h"
#include "transcripts.h"

struct Turn_test : Fight_test {
    bool running = true;
    int action = 1; // what the previous turn chose
};

TEST_F(Turn_test, Spell_book_action_prints_the_book_and_ends_the_turn) {
    Console_capture capture("1\n");
    player_turn(player, roster, running, action);
    EXPECT_EQ(capture.text(), first_turn_block + default_spell_book);
    EXPECT_TRUE(running);
    EXPECT_EQ(action, 1);
}

TEST_F(Turn_test, Cast_action_reads_codes_then_a_target) {
    Console_capture capture("2\n2 0 3 0\n1\n");
    player_turn(player, roster, running, action);
    EXPECT_EQ(capture.text(),
              first_turn_block + roster_list + "Ostrevin le dieu casts Lightning\n");
    EXPECT_TRUE(running);
    EXPECT_EQ(roster[1].shield, 40.0f);
}

TEST_F(Turn_test, Anything_but_an_action_ends_the_fight_silently) {
    // At the end of input too: the previous action must not be replayed.
    for (const std::string typed :
         {"0", "4", "-1", "fire", "", "  \n", "99999999999", "-99999999999"}) {
        running = true;
        action = 1;
        Console_capture capture(typed);
        player_turn(player, roster, running, action);
        EXPECT_EQ(capture.text(), first_turn_block) << '"' << typed << '"';
        EXPECT_FALSE(running) << '"' << typed << '"';
        EXPECT_EQ(action, typed == "4" ? 4 : typed == "-1" ? -1 : 0) << '"' << typed << '"';
    }
}

TEST_F(Turn_test, A_typo_does_not_spoil_the_reads_that_follow) {
    const struct {
        std::string typed;
        std::string first_turn;
        bool running_after_first;
    } cases[] = {
        // A word as the action: the fight ends, the rest of that line is dropped.
        {"fire 3\n1\n", "", false},
        // A word as a direction code: Bubble, on the first enemy; the stream stays failed.
        {"2\nup 3\n1\n", roster_list + "Ostrevin le dieu casts Bubble\n", true},
    };
    for (const auto& c : cases) {
        start_fight();
        Console_capture capture(c.typed);
        running = true;
        player_turn(player, roster, running, action);
        EXPECT_EQ(capture.text(), first_turn_block + c.first_turn) << c.typed;
        EXPECT_EQ(running, c.running_after_first) << c.typed;

        // The next turn, in this fight or the next one, reads its action normally.
        const size_t first_turn_length = capture.text().size();
        running = true;
        player_turn(player, roster, running, action);
        const std::string second_turn = capture.text().substr(first_turn_length);
        EXPECT_TRUE(running) << c.typed;
        EXPECT_EQ(action, 1) << c.typed;
        EXPECT_EQ(unread_input(), "\n") << c.typed;

        // The spell book follows the status block as the fight left it.
        Console_capture status;
        display_combat_menu(player, roster);
        EXPECT_EQ(second_turn, status.text() + default_spell_book) << c.typed;
    }
}

TEST_F(Turn_test, Only_a_mage_casts) {
    player.player_class = 2;
    Console_capture capture("0 1 0\n");
    select_combat_action(2, player, running, roster);
    EXPECT_EQ(capture.text(), "");
    EXPECT_TRUE(running);
    EXPECT_EQ(unread_input(), "0 1 0\n");
}

TEST_F(Turn_test, Escape_chance_is_the_player_escape_times_the_lowest_menace) {
    Ennemy fearless;
    init_ennemy(fearless, "Golem", 0, 1, 0, 1, 0, 0.0f, 1.5f, {});
    const struct {
        std::vector<size_t> kept; // positions in the built-in roster
        bool with_fearless;
        float chance;
    } cases[] = {
        {{0, 1, 2}, false, 0.5f}, {{0, 2}, false, 0.6f}, {{2}, false, 0.8f},
        {{}, false, 1.0f},        {{}, true, 1.0f},      {{2}, true, 0.8f},
    };
    for (const auto& c : cases) {
        std::vector<Ennemy> ennemies;
        for (size_t position : c.kept) {
            ennemies.push_back(roster[position]);
        }
        if (c.with_fearless) {
            ennemies.push_back(fearless);
        }
        EXPECT_FLOAT_EQ(escape_chance(player, ennemies), c.chance) << ennemies.size();
    }
    player.escape = 0.5f;
    EXPECT_FLOAT_EQ(escape_chance(player, roster), 0.25f);
}

TEST_F(Turn_test, Escape_action_tells_how_it_went) {
    const struct {
        float player_escape;
        bool with_roster;
        std::string transcript;
        bool running_after;
    } cases[] = {
        {1.0f, false, "Escape succesfully\n", false},
        {0.0f, true, "Escape not succesfully\n", true},
    };
    for (const auto& c : cases) {
        start_fight();
        if (!c.with_roster) {
            roster.clear();
        }
        player.escape = c.player_escape;
        running = true;
        Console_capture capture;
        select_combat_action(3, player, running, roster);
        EXPECT_EQ(capture.text(), c.transcript);
        EXPECT_EQ(running, c.running_after);
    }
}

TEST_F(Turn_test, Enemy_turn_casts_one_of_its_spells_at_the_player) {
    Console_capture capture;
    ennemy_turn(player, roster[2]); // Coindithaï knows only Bubble, which never misses
    EXPECT_EQ(capture.text(), "Coindithaï's turn\nCoindithaï casts Bubble\n");
    EXPECT_EQ(player.shield, 15.0f);
    EXPECT_EQ(player.health, 50.0f);
}

TEST_F(Turn_test, Enemy_without_spells_only_announces_its_turn) {
    roster[0].spells.clear();
    Console_capture capture;
    ennemy_turn(player, roster[0]);
    EXPECT_EQ(capture.text(), "Emplialin's turn\n");
    EXPECT_EQ(player.shield, 20.0f);
    EXPECT_EQ(choose_spell(roster[0]).name, "");
}

// Every spell of every enemy comes up when chance draws its place, and lands or fails as its
// precision's draw says, at the player, shield first.
TEST_F(Turn_test, Enemy_turn_casts_the_spell_chance_draws_and_lands_it_as_chance_says) {
    const struct {
        size_t ennemy;
        int32_t drawn;
        bool lands;
        const char* transcript;
        float precision_asked;
        float shield_after;
        float health_after;
    } cases[] = {
        {0, 0, true, "Emplialin's turn\nEmplialin casts Fire Ball\n", 0.8f, 10, 50},
        {0, 1, true, "Emplialin's turn\nEmplialin casts Tailwind CSS\n", 0.8f, 12, 50},
        {0, 2, true, "Emplialin's turn\nEmplialin casts Lightning\n", 0.8f, 0, 50},
        {0, 2, false, "Emplialin's turn\nEmplialin fails Lightning\n", 0.8f, 20, 50},
        {1, 0, true, "Arzkalin's turn\nArzkalin casts Tsunami\n", 1.0f, 5, 50},
        {1, 1, true, "Arzkalin's turn\nArzkalin casts Rolling Rock\n", 0.7f, 5, 50},
        {1, 2, true, "Arzkalin's turn\nArzkalin casts Lightning\n", 0.8f, 0, 50},
        {1, 1, false, "Arzkalin's turn\nArzkalin fails Rolling Rock\n", 0.7f, 20, 50},
        {2, 0, true, "Coindithaï's turn\nCoindithaï casts Bubble\n", 1.0f, 15, 50},
    };
    for (const auto& c : cases) {
        player.shield = 20;
        player.health = 50;
        Scripted_chance chance({c.lands}, {c.drawn});
        Console_capture capture;
        ennemy_turn(player, roster[c.ennemy]);
        EXPECT_EQ(capture.text(), c.transcript);
        // The draw is over all of the enemy's spells, and the trial at the spell's precision.
        EXPECT_EQ(chance.script->counts_asked,
                  std::vector<int32_t>{static_cast<int32_t>(roster[c.ennemy].spells.size())})
            << c.transcript;
        EXPECT_EQ(chance.script->probabilities_asked, std::vector<float>{c.precision_asked})
            << c.transcript;
        EXPECT_EQ(player.shield, c.shield_after) << c.transcript;
        EXPECT_EQ(player.health, c.health_after) << c.transcript;
    }
}

// With real chance, over many draws, each enemy casts each of its spells and nothing else.
TEST_F(Turn_test, Choose_spell_draws_every_spell_of_the_enemy) {
    for (const Ennemy& ennemy : roster) {
        std::set<std::string> known;
        for (const Spell& spell : ennemy.spells) {
            known.insert(spell.name);
        }
        std::set<std::string> drawn;
        // Missing one of three spells in 300 draws: about once in 10^52.
        for (int i = 0; i < 300; ++i) {
            drawn.insert(choose_spell(ennemy).name);
        }
        EXPECT_EQ(drawn, known) << ennemy.name;
    }
}
