/*
 * Prints spell books through print_spell_book while the console is captured, and compares the
 * whole text with the expected sheets. One helper does the capturing and printing, so a sheet test
 * only builds its spells and states the text. Two tests look at the spells themselves instead:
 * their order after a second init_spells, and the health cost that init_spell leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "spells.h"
#include "transcripts.h"

namespace {

std::string printed_book(const std::vector<Spell>& spells) {
    Console_capture capture;
    print_spell_book(spells);
    return capture.text();
}

} // namespace

TEST(Spell_book, Built_in_book_prints_its_six_sheets) {
    std::vector<Spell> spells;
    init_spells(spells);
    EXPECT_EQ(printed_book(spells), default_spell_book);
}

TEST(Spell_book, Empty_book_prints_nothing) {
    EXPECT_EQ(printed_book({}), "");
}

TEST(Spell_book, Init_spells_appends_after_what_the_list_holds) {
    std::vector<Spell> spells;
    init_spells(spells);
    init_spells(spells);
    // The first call's spells stay at 0 to 5 and the second call's take 6 to 11, so Bubble ends
    // both halves.
    ASSERT_EQ(spells.size(), 12u);
    EXPECT_EQ(spells[5].name, "Bubble");
    EXPECT_EQ(spells[6].name, "Fire Ball");
    EXPECT_EQ(spells[11].name, "Bubble");
}

TEST(Spell_sheet, Health_cost_line_shows_only_for_a_positive_cost) {
    const struct {
        int32_t health_cost;
        std::string sheet;
    } cases[] = {
        {3, lines({"Drain", "Damage : 4", "Mana cost : 1", "Health cost : 3", "Precision : 0.25",
                   "Elements : ", "Combinaison : ← ", ""})},
        {-2, lines({"Drain", "Damage : 4", "Mana cost : 1", "Precision : 0.25",
                    "Elements : ", "Combinaison : ← ", ""})},
    };
    for (const auto& c : cases) {
        Spell spell;
        init_spell(spell, "Drain", 4, 1, 0.25f, false, {}, {LEFT});
        // Set after init_spell, which would put the cost back to 0.
        spell.health_cost = c.health_cost;
        EXPECT_EQ(printed_book({spell}), c.sheet) << c.health_cost;
    }
}

TEST(Spell_sheet, Init_spell_clears_an_earlier_health_cost) {
    Spell spell;
    spell.health_cost = 9;
    init_spell(spell, "Spark", 1, 1, 1.0f, false, {FIRE}, {UP});
    EXPECT_EQ(spell.health_cost, 0);
}

TEST(Spell_sheet, Values_outside_the_display_tables_show_as_numbers) {
    Spell spell;
    // END_SPELL (9) does not stop the printing: the -1 after it shows too.
    init_spell(spell, "Glitch", 1, 0, 0.5f, true, {EATHER, static_cast<Elements>(7)},
               {LEFT, END_SPELL, -1});
    EXPECT_EQ(printed_book({spell}),
              lines({"Glitch", "Damage : 1", "Mana cost : 0", "Precision : 0.5",
                     "Elements : Eather 7 ", "Zone", "Combinaison : ← 9 -1 ", ""}));
}
