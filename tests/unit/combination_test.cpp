#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "fight_fixture.h"
#include "spells.h"
#include "transcripts.h"

namespace {

const std::string no_spell = "Spell doesn't exist\n";

std::string cast(const std::string& spell) {
    return "Ostrevin le dieu casts " + spell + "\n";
}

} // namespace

using Combination_test = Fight_test;

// Single-target spells then read a target: the number after the codes, or the first enemy when
// the stream has failed.
TEST_F(Combination_test, Typed_codes_cast_the_spell_they_complete) {
    const struct {
        std::string typed;
        std::string transcript;
        float mana_after;
        std::string unread;
    } cases[] = {
        {"0 1 0 7", cast("Fire Ball"), 45, " 7"},
        {"0 2 1 7", cast("Tsunami"), 42, " 7"},
        {"2 0 3 0 1 7", roster_list + cast("Lightning"), 40, " 7"},
        {"0 0 0 0 1 7", roster_list + cast("Bubble"), 48, " 7"},
        {"0 0 0 9 1 7", roster_list + cast("Tailwind CSS"), 46, " 7"},
        {"2 0 3 9 1 7", roster_list + cast("Rolling Rock"), 37, " 7"},
        {"0 0 0 1 7", no_spell, 50, " 7"},
        {"1 7", no_spell, 50, " 7"},
        {"3 7", no_spell, 50, " 7"},
        {"2 2 7", no_spell, 50, " 7"},
        {"4 7", no_spell, 50, " 7"},
        {"-1 7", no_spell, 50, " 7"},
        {"9 7", "", 50, " 7"},                              // nothing typed yet
        {"0 9 7", "", 50, " 7"},                            // incomplete
        {"0 1 9 7", "", 50, " 7"},                          // incomplete, one spell left
        {"0 0 9 7", "", 50, " 7"},                          // incomplete, two spells left
        {"", "", 50, ""},                                   // end of input at the first code
        {"0 0", roster_list + cast("Bubble"), 48, ""},      // end of input keeps the last code
        {"up 1", roster_list + cast("Bubble"), 48, "up 1"}, // a word is 0, four times over
        {"2 up 1", no_spell, 50, "up 1"},                   // 2, 0, 0
        {"99999999999 1", no_spell, 50, " 1"},              // too large: a code of no spell
        {"0 -99999999999 1", no_spell, 50, " 1"},
    };
    for (const auto& c : cases) {
        start_fight();
        Console_capture capture(c.typed);
        casting_spell(player, roster);
        EXPECT_EQ(capture.text(), c.transcript) << '"' << c.typed << '"';
        EXPECT_EQ(player.mana, c.mana_after) << '"' << c.typed << '"';
        EXPECT_EQ(unread_input(), c.unread) << '"' << c.typed << '"';
    }
}

TEST_F(Combination_test, Candidates_are_spells_whose_combination_starts_with_the_codes) {
    const struct {
        std::vector<int32_t> typed;
        int32_t candidates;
        std::string found;
    } cases[] = {
        {{}, 6, "Fire Ball"},
        {{UP}, 4, "Fire Ball"},
        {{UP, UP, UP}, 2, "Tailwind CSS"},
        {{DOWN, UP, LEFT, UP}, 1, "Lightning"},
        {{UP, UP}, 2, "Fire Ball"}, // no exact match: the first spell of the book
        {{UP, UP, UP, UP, UP}, 0, "Fire Ball"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(possible_spell(player.spells, c.typed), c.candidates) << c.typed.size();
        EXPECT_EQ(find_spell_by_combinaison(player.spells, c.typed).name, c.found)
            << c.typed.size();
    }
}

TEST_F(Combination_test, An_empty_spell_book_casts_nothing) {
    player.spells.clear();
    EXPECT_TRUE(find_spell_by_combinaison(player.spells, {}).combinaison.empty());
    const struct {
        std::string typed;
        std::string transcript;
    } cases[] = {{"9 7", ""}, {"0 7", no_spell}};
    for (const auto& c : cases) {
        Console_capture capture(c.typed);
        casting_spell(player, roster);
        EXPECT_EQ(capture.text(), c.transcript) << c.typed;
        EXPECT_EQ(unread_input(), " 7") << c.typed;
    }
    EXPECT_EQ(player.mana, 50.0f);
}

namespace {

// What the cast watcher below was shown.
struct Seen {
    int player_casts = 0;
    float player_mana = 0;
    size_t ennemies = 0;
    int ennemy_casts = 0;
    std::string caster;
};
Seen seen;

} // namespace

// The fuzzer's view of a fight: the fighters, right after every cast, the player's and each
// enemy's; nothing once the watcher is unset.
TEST_F(Combination_test, A_cast_watcher_sees_the_fighters_right_after_each_cast) {
    seen = {};
    watch_casts({[](const Player& player, const std::vector<Ennemy>& ennemies) {
                     ++seen.player_casts;
                     seen.player_mana = player.mana;
                     seen.ennemies = ennemies.size();
                 },
                 [](const Player& /*player*/, const Ennemy& ennemy) {
                     ++seen.ennemy_casts;
                     seen.caster = ennemy.name;
                 }});
    start_fight();
    Console_capture capture("0 1 0");
    casting_spell(player, roster);
    ennemy_use_spell(roster[1].spells[0], player, roster[1]);
    watch_casts({});
    casting_spell(player, roster);
    ennemy_use_spell(roster[1].spells[0], player, roster[1]);

    EXPECT_EQ(seen.player_casts, 1);
    EXPECT_EQ(seen.player_mana, 45.0f); // Fire Ball paid for
    EXPECT_EQ(seen.ennemies, roster.size());
    EXPECT_EQ(seen.ennemy_casts, 1);
    EXPECT_EQ(seen.caster, roster[1].name);
}
