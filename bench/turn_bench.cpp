// The console's own cost, with no window: the turns of a long scripted fight and a chance draw.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat.h"
#include "console_feed.h"
#include "ennemy.h"
#include "player.h"
#include "utilities.h"

namespace {

// One round of the player's choices, repeated for as long as the fight lasts: the spell book,
// a zone spell, a spell at a target, a failed target then a good one, an escape attempt.
const std::string round_of_turns = "1\n2\n0 1 0\n2\n0 0 0 0\n0\n2\n0 0 0 9\n7\n1\n3\n";

std::string long_fight_script() {
    std::string script;
    for (int round = 0; round < 50; ++round) {
        script += round_of_turns;
    }
    return script;
}

struct Fight {
    Player player;
    std::vector<Ennemy> roster;
    size_t next_ennemy = 0;

    void start(Console_feed& console, const std::string& script) {
        player = Player{};
        init_default_mage(player);
        roster.clear();
        create_ennemies(roster);
        next_ennemy = 0;
        console.type(script);
    }
    // The fight can no longer go on as scripted: start it again.
    bool over(const Console_feed& console) const {
        return player.health == 0.0f || player.mana < 10.0f || roster.empty() ||
               !console.input_left();
    }
};

// One player turn, one enemy turn (the enemies in turn) and the check after it: the turns'
// own work, without the redraw that opens each turn in the game.
void turn(benchmark::State& state) {
    Console_feed console;
    const std::string script = long_fight_script();
    Fight fight;
    fight.start(console, script);
    for (auto _ : state) {
        if (fight.over(console)) {
            state.PauseTiming();
            fight.start(console, script);
            state.ResumeTiming();
        }
        bool running = true;
        int action = 0;
        player_turn(fight.player, fight.roster, running, action);
        check_deads(fight.player, fight.roster, running);
        if (!fight.roster.empty()) {
            Ennemy& ennemy = fight.roster[fight.next_ennemy++ % fight.roster.size()];
            ennemy_turn(fight.player, ennemy);
            check_deads(fight.player, fight.roster, running);
        }
    }
}
BENCHMARK(turn);

void chance_draw(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(random_success(0.5f));
    }
}
BENCHMARK(chance_draw);

} // namespace

BENCHMARK_MAIN();
