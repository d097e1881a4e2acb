// Whole fights through the real loop, with no window: turns in order, each after its frame (kept
// by a recorder), with standard input and output on strings. The enemies cast spells that always
// land, so transcripts are exact.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat.h"
#include "combat_interface.h"
#include "console_capture.h"
#include "fight_fixture.h"
#include "recorded_screen.h"
#include "scripted_chance.h"
#include "transcripts.h"

namespace {

// The value is the whole "current/max" text, so a caller writes "11/20", not just the countdown.
std::string speed(const std::string& sheet, const std::string& value) {
    return with_line(sheet, "Speed: ", "Speed: " + value);
}

// What the console shows when the player's turn opens. The sheets must come in roster order; an
// empty list gives the player's sheet followed directly by the menu, as when no enemy is left.
std::string turn_block(const std::string& player_sheet, const std::vector<std::string>& sheets) {
    std::string block = "\n" + player_sheet;
    for (const std::string& sheet : sheets) {
        block += sheet;
    }
    return block + combat_menu_lines;
}

// The two lines of an enemy turn whose spell lands; a failed cast reads "fails" and has to be
// written out by the test.
std::string casts(const std::string& name, const std::string& spell = "Glare") {
    return lines({name + "'s turn", name + " casts " + spell});
}

// Fights in which every enemy knows one harmless spell that cannot miss, so the player's sheet
// changes only through what a test types or sets up, and no chance needs scripting.
struct Loop_test : Fight_test {
    Recorded_screen screen;
    std::vector<Ennemy_stats> panels;
    const std::vector<float> screen_size = {1200.0f, 600.0f};
    // The player acts when his countdown reaches 0, so 0/10 is what his sheet shows in each of his
    // turns.
    const std::string player_turn_sheet = speed(default_mage_sheet, "0/10");
    std::string emplialin, arzkalin, coindithai; // their sheets with the harmless spell

    // The spells are swapped in the constructor, which relies on the base fixture having filled
    // the roster by then. The expected sheets are changed to match, since a sheet lists its
    // enemy's spells.
    Loop_test() {
        for (Ennemy& ennemy : roster) {
            ennemy.spells = {make_spell("Glare", 0, 0, 1.0f, false, AIR)};
        }
        const std::string glare = "Spells: Glare, ";
        emplialin = with_line(emplialin_sheet, "Spells: ", glare);
        arzkalin = with_line(arzkalin_sheet, "Spells: ", glare);
        coindithai = with_line(coindithai_sheet, "Spells: ", glare);
    }

    // What init_combat does, with the fight's roster left for the test to look at.
    std::string fight(const std::string& typed) {
        // Input and output are captured only while this object lives, so the text has to be taken
        // before the function returns.
        Console_capture console(typed);
        // The panels are built from the full roster before the loop starts; combat is then handed
        // the same panels for the whole fight.
        create_combat_interface(player, roster, screen_size, panels);
        combat(player, roster, panels);
        return console.text();
    }

    // The player's first turn, in pass 10. He is counted down before the enemies, so they have had
    // only nine passes: 20 - 9 = 11 for Emplialin and Coindithaï, 10 - 9 = 1 for Arzkalin, who
    // acts later in this same pass.
    std::string pass_10_block() const {
        return turn_block(player_turn_sheet, {speed(emplialin, "11/20"), speed(arzkalin, "1/10"),
                                              speed(coindithai, "11/20")});
    }
    // The player's second turn. Arzkalin was restored to 10 after acting in pass 10 and is at 1
    // again; the other two have counted nineteen passes, 20 - 19 = 1, so all three act after the
    // player in this pass.
    std::string pass_20_block() const {
        return turn_block(player_turn_sheet, {speed(emplialin, "1/20"), speed(arzkalin, "1/10"),
                                              speed(coindithai, "1/20")});
    }
};

TEST_F(Loop_test, Turns_come_in_countdown_order_player_first) {
    // The spell book in passes 10 and 20, then 5 to end the fight in pass 30. By then Emplialin
    // and Coindithaï, restored in pass 20, are back at 11, which is why the block of pass 10 fits
    // again.
    const std::string transcript = fight("1\n1\n5\n");
    EXPECT_EQ(transcript, pass_10_block() + default_spell_book + casts("Arzkalin") +
                              pass_20_block() + default_spell_book + casts("Emplialin") +
                              casts("Arzkalin") + casts("Coindithaï") + pass_10_block() +
                              casts("Arzkalin"));
    EXPECT_EQ(roster.size(), 3u);
    EXPECT_EQ(panels.size(), 3u);
    // One frame before each of the eight turns, all three enemies in it.
    EXPECT_EQ(screen.names(), std::vector<std::string>(8, "Emplialin Arzkalin Coindithaï"));
    // The fight ended in the player's turn: his countdown was restored after it.
    EXPECT_FLOAT_EQ(player.speed, 10);
}

// The player escapes in pass 20, yet the three enemies due in that pass still act after him:
// leaving the fight stops the next pass, not the current one.
TEST_F(Loop_test, Pass_that_ended_the_fight_still_runs_to_its_end) {
    for (Ennemy& ennemy : roster) {
        ennemy.menace = 1.0f; // nothing holds the player back: the escape always succeeds
    }
    const std::string menace = "Menace: 100%";
    emplialin = with_line(emplialin, "Menace: ", menace);
    arzkalin = with_line(arzkalin, "Menace: ", menace);
    coindithai = with_line(coindithai, "Menace: ", menace);

    EXPECT_EQ(fight("1\n3\n"), pass_10_block() + default_spell_book + casts("Arzkalin") +
                                   pass_20_block() + "Escape succesfully\n" + casts("Emplialin") +
                                   casts("Arzkalin") + casts("Coindithaï"));
}

TEST_F(Loop_test, End_of_input_ends_the_fight_after_the_pass) {
    // With nothing to read, the player's first turn ends the fight without printing more than its
    // block. Arzkalin, due in the same pass, still casts.
    EXPECT_EQ(fight(""), pass_10_block() + casts("Arzkalin"));
    EXPECT_FLOAT_EQ(player.speed, 10);
}

// Emplialin is first in the roster and removes itself in pass 20, while Arzkalin and Coindithaï
// behind it are still due. Neither may be skipped or played twice when the list shrinks under the
// loop.
TEST_F(Loop_test, Enemy_that_falls_in_its_own_turn_leaves_the_others_their_turns) {
    Spell sacrifice = make_spell("Sacrifice", 0, 0, 1.0f, false, AIR);
    sacrifice.health_cost = 40; // all of Emplialin's health
    roster[0].spells = {sacrifice};
    const std::string transcript = fight("1\n1\n5\n");
    // Emplialin's sheet is gone, and Coindithaï, restored after its turn in pass 20, is at 20 - 9
    // = 11.
    const std::string pass_30_block =
        turn_block(player_turn_sheet, {speed(arzkalin, "1/10"), speed(coindithai, "11/20")});
    EXPECT_EQ(
        transcript,
        turn_block(player_turn_sheet,
                   {speed(with_line(emplialin, "Spells: ", "Spells: Sacrifice, "), "11/20"),
                    speed(arzkalin, "1/10"), speed(coindithai, "11/20")}) +
            default_spell_book + casts("Arzkalin") +
            turn_block(player_turn_sheet,
                       {speed(with_line(emplialin, "Spells: ", "Spells: Sacrifice, "), "1/20"),
                        speed(arzkalin, "1/10"), speed(coindithai, "1/20")}) +
            default_spell_book + casts("Emplialin", "Sacrifice") + casts("Arzkalin") +
            casts("Coindithaï") + pass_30_block + casts("Arzkalin"));
    const std::string all = "Emplialin Arzkalin Coindithaï";
    const std::string two = "Arzkalin Coindithaï";
    // A frame is recorded before its turn is played, so the fourth, Emplialin's own, still shows
    // all three enemies; the change appears from Arzkalin's turn on.
    EXPECT_EQ(screen.names(), (std::vector<std::string>{all, all, all, all, two, two, two, two}));
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(roster[0].name, "Arzkalin");
    EXPECT_EQ(roster[1].name, "Coindithaï");
    EXPECT_FLOAT_EQ(roster[0].speed, 10);
    // Not a restored countdown like Arzkalin's: Coindithaï's maximum is 20, and it has counted ten
    // passes since its turn in pass 20.
    EXPECT_FLOAT_EQ(roster[1].speed, 10);
    EXPECT_EQ(panels.size(), 3u); // built once, never shrunk
}

TEST_F(Loop_test, After_the_last_enemy_falls_the_player_fights_on_alone) {
    for (Ennemy& ennemy : roster) {
        ennemy.health = 1;
        ennemy.shield = 0;
    }
    // Fire Ball (0 1 0) hits everybody; two passes later only the player is left to act.
    const std::string transcript = fight("2\n0\n1\n0\n5\n");
    // Arzkalin stands at 1/10 and would act later in pass 10, but Fire Ball's 10 damage against 1
    // health and no shield removes it first, so no enemy turn is printed. The next block has no
    // enemy sheets, and mana shows the spell's cost, 50 - 5 = 45.
    EXPECT_EQ(transcript,
              turn_block(player_turn_sheet,
                         {speed(with_line(with_line(emplialin, "Health: ", "Health: 1/40"),
                                          "Shield: ", "Shield: 0/50"),
                                "11/20"),
                          speed(with_line(with_line(arzkalin, "Health: ", "Health: 1/70"),
                                          "Shield: ", "Shield: 0/60"),
                                "1/10"),
                          speed(with_line(with_line(coindithai, "Health: ", "Health: 1/30"),
                                          "Shield: ", "Shield: 0/15"),
                                "11/20")}) +
                  "Ostrevin le dieu casts Fire Ball\n" +
                  turn_block(with_line(player_turn_sheet, "Mana: ", "Mana: 45/50"), {}));
    EXPECT_TRUE(roster.empty());
}

TEST_F(Loop_test, Death_in_an_enemy_turn_keeps_the_player_countdown_for_the_next_fight) {
    // Emplialin now acts in pass 5, before the player or Arzkalin reaches 0. The player has no
    // turn in this fight, so the empty input is never asked for.
    roster[0].max_speed = roster[0].speed = 5;
    roster[0].spells = {make_spell("Smite", 100, 0, 1.0f, false, AIR)};
    const std::string transcript = fight("");
    EXPECT_EQ(transcript, lines({"Emplialin's turn", "Emplialin casts Smite"}));
    // Smite's 100 damage exceeds shield and health together, 20 + 50; health stops at 0 instead of
    // going negative. That matters because check_deads ends the fight only at exactly zero.
    EXPECT_FLOAT_EQ(player.health, 0);
    EXPECT_FLOAT_EQ(player.shield, 0);
    // Five of his ten passes were counted, and a fight that ends outside his turn does not restore
    // them.
    EXPECT_FLOAT_EQ(player.speed, 5);

    // The next fight, on the whole roster, starts from that countdown; the dead player still
    // gets the turn that comes first, and the check after it ends the fight.
    Console_capture console("1\n");
    // A fresh roster is needed because the fixture's Emplialin still has Smite and the short
    // countdown. These enemies have their own spells, hence the unmodified sheets below.
    std::vector<Ennemy> whole;
    create_ennemies(whole);
    init_combat(player, whole, screen_size);
    const std::string dead_player = with_line(
        with_line(player_turn_sheet, "Health: ", "Health: 0/50"), "Shield: ", "Shield: 0/20");
    // The player starts at 5 and acts in pass 5, when the enemies have counted four passes: 20 - 4
    // = 16 and 10 - 4 = 6. None of them is due, so the spell book is the last output.
    EXPECT_EQ(console.text(), turn_block(dead_player, {speed(emplialin_sheet, "16/20"),
                                                       speed(arzkalin_sheet, "6/10"),
                                                       speed(coindithai_sheet, "16/20")}) +
                                  default_spell_book);
    EXPECT_FLOAT_EQ(player.speed, 10);
}

TEST_F(Loop_test, Every_fight_starts_from_the_whole_roster_and_the_player_as_left) {
    // Copied before the fights so that the roster handed to init_combat can be compared with it
    // afterwards.
    const std::vector<Ennemy> before = roster;
    // One input feeds both fights: the first takes 2, the directions 0 1 0 and the 5 that ends it
    // in pass 20; the second takes only the last 5.
    Console_capture console("2\n0\n1\n0\n5\n5\n");
    init_combat(player, roster, screen_size);
    init_combat(player, roster, screen_size);
    const std::string hit = "Shield: ";
    // Fire Ball hit the whole roster in pass 10, and shields absorb damage before health: 50 - 10
    // = 40, 60 - 10 = 50 and 15 - 10 = 5.
    const std::string first_pass_20 =
        turn_block(with_line(player_turn_sheet, "Mana: ", "Mana: 45/50"),
                   {speed(with_line(emplialin, hit, "Shield: 40/50"), "1/20"),
                    speed(with_line(arzkalin, hit, "Shield: 50/60"), "1/10"),
                    speed(with_line(coindithai, hit, "Shield: 5/15"), "1/20")});
    // The second fight opens with full shields and countdowns for the enemies, but the player
    // keeps the 45 mana the first one left him.
    const std::string second_pass_10 = turn_block(
        with_line(player_turn_sheet, "Mana: ", "Mana: 45/50"),
        {speed(emplialin, "11/20"), speed(arzkalin, "1/10"), speed(coindithai, "11/20")});
    EXPECT_EQ(console.text(), pass_10_block() + "Ostrevin le dieu casts Fire Ball\n" +
                                  casts("Arzkalin") + first_pass_20 + casts("Emplialin") +
                                  casts("Arzkalin") + casts("Coindithaï") + second_pass_10 +
                                  casts("Arzkalin"));
    // init_combat must leave the caller's roster untouched: the damage and countdowns of both
    // fights may not show in it.
    ASSERT_EQ(roster.size(), before.size());
    for (size_t i = 0; i < roster.size(); ++i) {
        EXPECT_FLOAT_EQ(roster[i].shield, before[i].shield);
        EXPECT_FLOAT_EQ(roster[i].speed, before[i].speed);
    }
}

// A whole fight against the built-in roster, chance scripted: Coindithaï falls to two Lightnings
// and a Bubble while the enemies' spells land or fail as drawn, and the player ends the fight.
TEST_F(Fight_test, Whole_fight_against_the_roster_with_chance_scripted) {
    Recorded_screen screen;
    // Arzkalin fails Lightning; Emplialin's Fire Ball, Arzkalin's Rolling Rock, Coindithaï's
    // Bubble, Arzkalin's Tsunami land; in the pass the player ends, Emplialin's Lightning lands
    // and Arzkalin fails Rolling Rock.
    Scripted_chance chance({false, true, true, true, true, true, false}, {2, 0, 1, 0, 0, 2, 1});
    // Each cast is menu entry 2, then the spell's directions, then a target number. 2 0 3 0 is
    // Lightning and 0 0 0 0 is Bubble, each aimed at 2, Coindithaï; the final 5 ends the fight.
    Console_capture console("2\n2 0 3 0\n2\n2\n2 0 3 0\n2\n2\n0 0 0 0\n2\n5\n");
    init_combat(player, roster, {1200.0f, 600.0f});

    const auto mage = [](const std::string& health, const std::string& shield,
                         const std::string& mana) {
        return with_line(
            with_line(with_line(speed(default_mage_sheet, "0/10"), "Health: ", "Health: " + health),
                      "Shield: ", "Shield: " + shield),
            "Mana: ", "Mana: " + mana);
    };
    const auto coindithai = [](const std::string& health, const std::string& shield,
                               const std::string& countdown) {
        return speed(with_line(with_line(coindithai_sheet, "Health: ", "Health: " + health),
                               "Shield: ", "Shield: " + shield),
                     countdown);
    };
    // Lightning is not a zone spell, so the target list is printed before the cast; Fire Ball,
    // which hits everybody, prints none in the tests above.
    const std::string lightning = roster_list + "Ostrevin le dieu casts Lightning\n";
    // Each enemy turn takes one choice, an index into that enemy's spells, and one yes/no draw;
    // the player's casts take neither. Coindithaï's shield of 15 absorbs part of the first
    // Lightning's 20, leaving 25 health, the second leaves 5, and Bubble's 5 removes it. In pass
    // 20 the player takes 10 + 15 + 5 = 30: 20 from the shield and 10 from health, leaving 40.
    EXPECT_EQ(
        console.text(),
        turn_block(mage("50/50", "20/20", "50/50"),
                   {speed(emplialin_sheet, "11/20"), speed(arzkalin_sheet, "1/10"),
                    coindithai("30/30", "15/15", "11/20")}) +
            lightning + lines({"Arzkalin's turn", "Arzkalin fails Lightning"}) +
            turn_block(mage("50/50", "20/20", "40/50"),
                       {speed(emplialin_sheet, "1/20"), speed(arzkalin_sheet, "1/10"),
                        coindithai("25/30", "0/15", "1/20")}) +
            lightning +
            lines({"Emplialin's turn", "Emplialin casts Fire Ball", "Arzkalin's turn",
                   "Arzkalin casts Rolling Rock", "Coindithaï's turn", "Coindithaï casts Bubble"}) +
            turn_block(mage("40/50", "0/20", "30/50"),
                       {speed(emplialin_sheet, "11/20"), speed(arzkalin_sheet, "1/10"),
                        coindithai("5/30", "0/15", "11/20")}) +
            roster_list + "Ostrevin le dieu casts Bubble\n" +
            lines({"Arzkalin's turn", "Arzkalin casts Tsunami"}) +
            turn_block(mage("25/50", "0/20", "28/50"),
                       {speed(emplialin_sheet, "1/20"), speed(arzkalin_sheet, "1/10")}) +
            lines({"Emplialin's turn", "Emplialin casts Lightning", "Arzkalin's turn",
                   "Arzkalin fails Rolling Rock"}));
    const std::string all = "Emplialin Arzkalin Coindithaï";
    const std::string two = "Emplialin Arzkalin";
    // Bubble lands in the seventh turn, whose frame was recorded before the cast, so Coindithaï is
    // missing only from the eighth on.
    EXPECT_EQ(screen.names(),
              (std::vector<std::string>{all, all, all, all, all, all, all, two, two, two, two}));
    // The third turn's frame shows what two Lightnings left of Coindithaï.
    ASSERT_EQ(screen.frames.size(), 11u);
    // Frames are indexed by turn, then by place in the roster: 6 is the player's turn in pass 30,
    // and 2 is Coindithaï.
    EXPECT_FLOAT_EQ(screen.frames[6][2].health, 5);
    EXPECT_FLOAT_EQ(screen.frames[6][2].shield, 0);
    // From 40 health, Tsunami takes 15 and Emplialin's Lightning 20. That last hit comes after the
    // player's final block, so only this check sees it.
    EXPECT_FLOAT_EQ(player.health, 5);
    // Two Lightnings at 10 and a Bubble at 2: 50 - 22 = 28.
    EXPECT_FLOAT_EQ(player.mana, 28);
}

} // namespace
