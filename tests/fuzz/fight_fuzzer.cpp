// Whole fights played with the game's own loop, turns, spells and input helper, the fuzzer's
// bytes being what the player types. Several fights in a row on one player, as the menu runs
// them, each on a fresh copy of the roster. After every fight the harness checks what no input
// may break, and aborts on the first violation so that libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat.h"
#include "combat_interface.h"
#include "console_feed.h"
#include "ennemy.h"
#include "main.h"
#include "platform/window/open_window.h"
#include "player.h"
#include "raylib.h"
#include "spells.h"

namespace {

// Beyond this the input is spent anyway: later fights would all end at their first turn.
constexpr int max_fights = 4;
// Even a short input plays a second fight, to see it start from the whole roster again.
constexpr int min_fights = 2;

std::vector<float> screen_size;
std::vector<Ennemy> menu_roster; // what the menu copies for every fight

// The fight under way: the health each enemy of the starting roster was last seen with.
std::vector<float> last_seen_health;

[[noreturn]] void violated(const char* what) {
    std::fprintf(stderr, "fight_fuzzer: broken invariant: %s\n", what);
    std::abort();
}

void expect(bool holds, const char* what) {
    if (!holds) {
        violated(what);
    }
}

// The position in the starting roster of the enemy with this name (names are unique).
size_t starting_position(const Ennemy& ennemy) {
    for (size_t i = 0; i < menu_roster.size(); ++i) {
        if (menu_roster[i].name == ennemy.name) {
            return i;
        }
    }
    violated("an enemy that was not in the roster");
}

void see_ennemy(const Ennemy& ennemy) {
    expect(ennemy.health >= 0.0f, "an enemy's health below 0");
    last_seen_health[starting_position(ennemy)] = ennemy.health;
}

void see_player(const Player& player) {
    expect(player.health >= 0.0f, "the player's health below 0");
    expect(player.mana >= 0.0f, "the player's mana below 0");
}

// The fight's roster is what the starting roster became by losing enemies, order kept; each
// enemy that is gone was last seen at exactly 0 health.
void check_roster(const std::vector<Ennemy>& ennemies) {
    size_t next = 0;
    std::vector<bool> present(menu_roster.size(), false);
    for (const Ennemy& ennemy : ennemies) {
        const size_t position = starting_position(ennemy);
        expect(position >= next, "the roster changed its order or repeated an enemy");
        present[position] = true;
        next = position + 1;
        see_ennemy(ennemy);
    }
    for (size_t i = 0; i < menu_roster.size(); ++i) {
        expect(present[i] || last_seen_health[i] == 0.0f, "an enemy left the roster alive");
    }
}

// After every cast, the game shows the harness the fighters that the cast touched.
void after_player_cast(const Player& player, const std::vector<Ennemy>& ennemies) {
    see_player(player);
    for (const Ennemy& ennemy : ennemies) {
        see_ennemy(ennemy);
    }
}

void after_ennemy_cast(const Player& player, const Ennemy& ennemy) {
    see_player(player);
    see_ennemy(ennemy);
}

bool same_roster(const std::vector<Ennemy>& a, const std::vector<Ennemy>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].health != b[i].health || a[i].shield != b[i].shield ||
            a[i].speed != b[i].speed || a[i].tame != b[i].tame ||
            a[i].spells.size() != b[i].spells.size()) {
            return false;
        }
    }
    return true;
}

// One fight as the menu's "Play" runs it: init_combat's own two steps, called here so that the
// harness still holds the fight's roster when the loop returns.
void play_fight(Player& player) {
    std::vector<Ennemy> ennemies = menu_roster;
    std::vector<Ennemy> whole;
    create_ennemies(whole);
    expect(same_roster(ennemies, whole), "a fight did not start from the whole roster");
    for (size_t i = 0; i < ennemies.size(); ++i) {
        last_seen_health[i] = ennemies[i].health;
    }

    std::vector<Ennemy_stats> ennemies_stats;
    create_combat_interface(player, ennemies, screen_size, ennemies_stats);
    combat(player, ennemies, ennemies_stats); // a fight that never ends is a libFuzzer timeout

    check_roster(ennemies);
    see_player(player);
    expect(player.speed >= 0.0f && player.speed <= player.max_speed,
           "the player's countdown outside 0 to its maximum");
    expect(ennemies_stats.size() == menu_roster.size(), "the panels changed in number");
}

} // namespace

extern "C" {

// The combat screen is drawn for real: one hidden window for the whole run, no frame cap, so a
// turn costs its drawing and nothing more.
int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    if (!open_window(1200, 600, "Combat Quorvel fuzz", "fight_fuzzer")) {
        std::exit(1);
    }
    SetTargetFPS(0);
    screen_size = {static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
    create_ennemies(menu_roster);
    last_seen_health.assign(menu_roster.size(), 0.0f);
    watch_casts({after_player_cast, after_ennemy_cast});
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Console_feed console(std::string(reinterpret_cast<const char*>(data), size));
    Player player;
    init_default_mage(player);
    for (int fight = 0; fight < max_fights; ++fight) {
        if (fight >= min_fights && !console.input_left()) {
            break;
        }
        play_fight(player);
    }
    return 0;
}

} // extern "C"
