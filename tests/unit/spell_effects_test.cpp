/*
 * Checks what a cast does to shields, health and mana, and what it prints, for enemies and for the
 * player. One table of damage cases runs through spell_damage and ennemy_use_spell, so both kinds
 * of target are held to the same rule. The player's casts go through use_spell on the fixture's
 * player and roster, with typed input fed to the capture. What is left unread afterwards shows
 * whether a target was asked for and how much of the line that took. Precisions of 0 and 1 keep
 * chance out of the enemy casts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "fight_fixture.h"
#include "spells.h"
#include "transcripts.h"

namespace {

// A target before the hit, the damage, and the target after it. In the row 5, 50, 15 the shield
// takes 5 and drops to 0, and the other 10 come off health, leaving 40.
struct Damage_case {
    float shield;
    float health;
    int32_t damage;
    float shield_after;
    float health_after;
};

// Shield first, then health, never below 0.
const Damage_case damage_cases[] = {
    {20, 50, 10, 10, 50},   // the shield holds
    {10, 50, 10, 0, 50},    // the shield holds, just
    {5, 50, 15, 0, 40},     // the shield breaks, health takes the rest
    {5, 8, 15, 0, 0},       // the rest is more than health
    {0, 10, 10, 0, 0},      // no shield, exactly the health
    {0, 25, 10, 0, 15},     // no shield
    {0, 4, 10, 0, 0},       // no shield, more than health
    {-3, 4, 10, -3, 0},     // a shield below 0 takes nothing
    {0.5f, 10, 1, 0, 9.5f}, // a broken shield in fractions
};

} // namespace

TEST(Damage_rule, Enemy_targets) {
    for (const Damage_case& c : damage_cases) {
        Ennemy target;
        target.shield = c.shield;
        target.health = c.health;
        spell_damage(target, make_spell("Hit", c.damage, 0, 1.0f, false));
        EXPECT_EQ(target.shield, c.shield_after) << c.shield << " " << c.health << " " << c.damage;
        EXPECT_EQ(target.health, c.health_after) << c.shield << " " << c.health << " " << c.damage;
    }
}

TEST(Damage_rule, Player_hit_by_an_enemy_that_never_misses) {
    for (const Damage_case& c : damage_cases) {
        Player player;
        player.shield = c.shield;
        player.health = c.health;
        Ennemy caster;
        caster.name = "Imp";
        caster.health = 9;
        // A capture for each case, so that the text compared holds this cast alone.
        Console_capture capture;
        ennemy_use_spell(make_spell("Hit", c.damage, 30, 1.0f, false), player, caster);
        EXPECT_EQ(capture.text(), "Imp casts Hit\n");
        EXPECT_EQ(player.shield, c.shield_after) << c.shield << " " << c.health << " " << c.damage;
        EXPECT_EQ(player.health, c.health_after) << c.shield << " " << c.health << " " << c.damage;
        EXPECT_EQ(caster.health, 9.0f); // the mana cost is not the enemy's to pay
    }
}

// The caster pays the health cost before or after the draw alike: 9 - 3 = 6 in both rows. Only the
// cast that lands takes 10 from the player's shield of 20.
TEST(Enemy_cast, A_miss_only_says_so_and_the_health_cost_is_paid_either_way) {
    const struct {
        float precision;
        std::string transcript;
        float player_shield_after;
    } cases[] = {{0.0f, "Imp fails Hit\n", 20}, {1.0f, "Imp casts Hit\n", 10}};
    for (const auto& c : cases) {
        Player player;
        player.shield = 20;
        player.health = 50;
        Ennemy caster;
        caster.name = "Imp";
        caster.health = 9;
        Spell spell = make_spell("Hit", 10, 0, c.precision, true);
        spell.health_cost = 3;
        Console_capture capture;
        ennemy_use_spell(spell, player, caster);
        EXPECT_EQ(capture.text(), c.transcript);
        EXPECT_EQ(caster.health, 6.0f);
        EXPECT_EQ(player.shield, c.player_shield_after);
        EXPECT_EQ(player.health, 50.0f);
    }
}

using Use_spell_test = Fight_test;

TEST_F(Use_spell_test, Zone_spell_hits_every_enemy_without_asking) {
    Console_capture capture("1\n");
    // Fire Ball takes 10 from each shield (50 to 40 for the first enemy) and 5 from the player's
    // mana.
    use_spell(player.spells[0], player, roster); // Fire Ball
    EXPECT_EQ(capture.text(), "Ostrevin le dieu casts Fire Ball\n");
    EXPECT_EQ(player.mana, 45.0f);
    EXPECT_EQ(roster[0].shield, 40.0f);
    EXPECT_EQ(roster[1].shield, 50.0f);
    EXPECT_EQ(roster[2].shield, 5.0f);
    EXPECT_EQ(roster[2].health, 30.0f);
    // The typed 1 would have been a valid target; still unread, it shows that a zone spell reads
    // no input.
    EXPECT_EQ(unread_input(), "1\n");
}

TEST_F(Use_spell_test, Mana_must_cover_the_cost) {
    const struct {
        float mana;
        std::string transcript;
        float mana_after;
        float first_shield_after;
    } cases[] = {
        {4, "Not enough mana\n", 4, 50},
        {5, "Ostrevin le dieu casts Fire Ball\n", 0, 40},
    };
    for (const auto& c : cases) {
        // A fresh fight for each case, since the cast changes mana, health and shields and the
        // test edits the player's own copy of the spell.
        start_fight();
        player.mana = c.mana;
        player.spells[0].health_cost = 2;
        const float health = player.health;
        Console_capture capture;
        use_spell(player.spells[0], player, roster);
        EXPECT_EQ(capture.text(), c.transcript) << c.mana;
        EXPECT_EQ(player.mana, c.mana_after) << c.mana;
        // Mana left unchanged marks the refused cast, which must not take the health cost either.
        // With exactly 5 mana the cast goes through, and both costs are paid.
        EXPECT_EQ(player.health, c.mana_after == c.mana ? health : health - 2) << c.mana;
        EXPECT_EQ(roster[0].shield, c.first_shield_after) << c.mana;
    }
}

// Each list in a transcript is one question: 3 and -1 are outside positions 0 to 2, so the list
// comes three times before 0 is taken. Input that gives no number is not asked for again but falls
// to the first enemy, or an ended input would loop forever. A word stays unread, while the digits
// of a number too large are consumed.
TEST_F(Use_spell_test, Single_target_spell_hits_the_enemy_picked) {
    const struct {
        std::string typed;
        bool already_failed;
        std::string transcript;
        size_t hit;
        std::string unread;
    } cases[] = {
        {"1\n", false, roster_list, 1, "\n"},
        {"2 7", false, roster_list, 2, " 7"},
        {"3\n-1\n0\n", false, roster_list + roster_list + roster_list, 0, "\n"},
        {"fire 2\n", false, roster_list, 0, "fire 2\n"},    // not a number: the first enemy
        {"99999999999 2\n", false, roster_list, 0, " 2\n"}, // too large: as a word
        {"", false, roster_list, 0, ""},                    // end of input: the first enemy
        {"2\n", true, roster_list, 0, "2\n"},               // a stream already failed
    };
    for (const auto& c : cases) {
        start_fight();
        Console_capture capture(c.typed);
        if (c.already_failed) {
            // Leaves the input stream failed before the spell asks; the 2 typed must then stay
            // unread and the first enemy be hit.
            Console_capture::after_a_word();
        }
        use_spell(player.spells[2], player, roster); // Tailwind CSS, damage 8
        EXPECT_EQ(capture.text(), c.transcript + "Ostrevin le dieu casts Tailwind CSS\n")
            << c.typed;
        EXPECT_EQ(player.mana, 46.0f);
        for (size_t i = 0; i < roster.size(); ++i) {
            // The enemies not picked must still have their full shield, so a hit on the wrong one,
            // or on several, fails here.
            EXPECT_EQ(roster[i].shield, roster[i].max_shield - (i == c.hit ? 8 : 0)) << c.typed;
        }
        EXPECT_EQ(unread_input(), c.unread) << c.typed;
    }
}

TEST_F(Use_spell_test, With_no_enemy_left_the_cost_is_paid_and_nobody_is_hit) {
    roster.clear();
    for (size_t book_position : {0u, 2u}) { // a zone spell, then a single-target one
        Console_capture capture("1\n");
        // Taken anew on each pass, because the fight is not restarted and the first cast has
        // already lowered the mana.
        const float mana = player.mana;
        use_spell(player.spells[book_position], player, roster);
        EXPECT_EQ(capture.text(),
                  "Ostrevin le dieu casts " + player.spells[book_position].name + "\n");
        EXPECT_EQ(player.mana, mana - player.spells[book_position].mana_cost);
        EXPECT_EQ(unread_input(), "1\n");
    }
}

TEST_F(Use_spell_test, Choose_target_finds_nobody_in_an_empty_roster) {
    std::vector<Ennemy> nobody;
    Console_capture capture("0\n");
    // Null is the answer for an empty roster even though 0 is typed, and no list is printed; a
    // caller must check for it before using the target.
    EXPECT_EQ(choose_target(nobody), nullptr);
    EXPECT_EQ(capture.text(), "");
}
