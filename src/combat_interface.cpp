// The combat screen: where the enemy panels go, and the fight's frame.
#include "combat_interface.h"

#include <string>
#include <utility>

#include "platform/desktop.h"
#include "raylib.h"

std::vector<std::vector<float>> generate_enemies_positions(int count) {
    std::vector<std::vector<float>> positions;
    const float step = 0.5f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = 0.5f + static_cast<float>(i) * step;
        const float y = i % 2 == 0 ? 0.5f : 0.25f;
        positions.push_back({x, y});
    }
    return positions;
}

void create_combat_interface(Player& /*player*/, std::vector<Ennemy>& ennemies,
                             const std::vector<float>& screen_size,
                             std::vector<Ennemy_stats>& ennemies_stats) {
    const std::vector<std::vector<float>> positions =
        generate_enemies_positions(static_cast<int>(ennemies.size()));
    for (size_t i = 0; i < ennemies.size(); ++i) {
        ennemies_stats.push_back(create_ennemy_stats(ennemies[i], positions[i], screen_size));
    }
}

// Whether a panel was built for this enemy: it shows the enemy's name and experience.
static bool panel_shows(const Ennemy_stats& stats, const Ennemy& ennemy) {
    return stats.name_text.content == ennemy.name &&
           stats.xp_text.content == std::to_string(ennemy.xp);
}

namespace {

void draw_combat_frame(std::vector<Ennemy_stats>& ennemies_stats,
                       const std::vector<Ennemy>& ennemies) {
    BeginDrawing();
    ClearBackground(BLACK);
    // The roster only loses enemies and keeps its order, so each remaining enemy finds its own
    // panel further down the list; the panels of the fallen are skipped, never reused.
    size_t panel = 0;
    for (const Ennemy& ennemy : ennemies) {
        while (panel < ennemies_stats.size() && !panel_shows(ennemies_stats[panel], ennemy)) {
            ++panel;
        }
        if (panel == ennemies_stats.size()) {
            break;
        }
        draw_ennemy_stats(ennemies_stats[panel], ennemy);
        ++panel;
    }
    EndDrawing();
}

} // namespace

namespace {

// Nothing changes while the turn waits at the terminal: an exposed window gets this frame
// again, drawn from copies, since the turn goes on to change the fighters.
void show_on_window(std::vector<Ennemy_stats>& ennemies_stats,
                    const std::vector<Ennemy>& ennemies) {
    show_fight_frame(
        [&] { draw_combat_frame(ennemies_stats, ennemies); },
        [ennemies_stats, ennemies]() mutable { draw_combat_frame(ennemies_stats, ennemies); });
}

Fight_screen fight_screen = show_on_window;

} // namespace

void show_fights_on(Fight_screen screen) {
    fight_screen = screen ? std::move(screen) : show_on_window;
}

void display_combat_interface(Player& /*player*/, std::vector<Ennemy_stats>& ennemies_stats,
                              std::vector<Ennemy>& ennemies) {
    fight_screen(ennemies_stats, ennemies);
}
